#pragma once

#include <string>
#include <string_view>

// Base64 as in RFC 4648, with padding and without line breaks.
namespace qerl {

std::string Base64Encode(std::string_view bytes);
/// Empty for a text that is not Base64.
std::string Base64Decode(std::string_view text);

/// The chat encoding: only the first 150 characters, so that the result fits a chat line.
std::string Base64EncodeString(std::string_view text);
std::string Base64DecodeString(std::string_view text);

} // namespace qerl
