#pragma once

#include "app/foundation/core_library.h"

#include <string_view>

// The core library's hashes. Each gives `core::kDigestSize` bytes.
namespace qerl {

/// X-SHA1 of a password, as account creation sends it. Only the first 64 characters count.
std::string HashPassword(const CoreLibrary& core, std::string_view password);
/// X-SHA1 of the two tokens and the password's own hash, as a logon sends it.
std::string DoubleHashPassword(const CoreLibrary& core, std::uint32_t clientToken, std::uint32_t serverToken,
                               std::string_view password);
/// X-SHA1 of any bytes, zeros included.
std::string BrokenSha1(const CoreLibrary& core, std::string_view bytes);
/// The standard SHA-1.
std::string HashSha1(const CoreLibrary& core, std::string_view bytes);

} // namespace qerl
