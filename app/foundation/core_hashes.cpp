/*
 * Computes digests through the core library, each into a string of kDigestSize bytes that is
 * returned whole, so a digest may contain zero bytes.
 */
#include "app/foundation/core_hashes.h"

namespace qerl {

std::string HashPassword(const CoreLibrary& core, std::string_view password) {
    std::string digest(core::kDigestSize, '\0');
    // The password goes in as a C string, so it ends at its first NUL.
    core.HashPassword(digest.data(), std::string(password).c_str());
    return digest;
}

std::string DoubleHashPassword(const CoreLibrary& core, std::uint32_t clientToken, std::uint32_t serverToken,
                               std::string_view password) {
    std::string digest(core::kDigestSize, '\0');
    core.DoubleHashPassword(digest.data(), clientToken, serverToken, std::string(password).c_str());
    return digest;
}

std::string BrokenSha1(const CoreLibrary& core, std::string_view bytes) {
    std::string digest(core::kDigestSize, '\0');
    core.BrokenSha1(digest.data(), bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return digest;
}

std::string HashSha1(const CoreLibrary& core, std::string_view bytes) {
    std::string digest(core::kDigestSize, '\0');
    // The input comes first and the digest second here, the reverse of BrokenSha1.
    core.HashSha1(bytes.data(), digest.data(), static_cast<std::uint32_t>(bytes.size()));
    return digest;
}

} // namespace qerl
