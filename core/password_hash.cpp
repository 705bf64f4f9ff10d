#include "core/byte_order.h"
#include "core/library.h"
#include "core/sha1.h"

// X-SHA1, Battle.net's password hash: SHA-1's rounds on little-endian words, with no padding but zeros.
namespace qerl::core {
namespace {

/// Takes the first 64 bytes, and zeros where there are fewer.
void BrokenSha1Transform(Sha1Words& words, std::string_view bytes) {
    Sha1Schedule w{};
    for (std::size_t t = 0; t < 16 && 4 * t < bytes.size(); ++t)
        w[t] = ReadDword(bytes.substr(4 * t));
    // SHA-1 rotates this value by 1. The server rotates 1 by this value.
    for (std::size_t t = 16; t < w.size(); ++t)
        w[t] = 1U << (w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16]) % 32;
    Sha1Rounds(words, w);
}

std::string DigestOf(const Sha1Words& words) {
    std::string digest;
    for (const std::uint32_t word : words)
        digest += DwordBytes(word);
    return digest;
}

std::string BrokenSha1Chain(std::string_view bytes) {
    Sha1Words words = kSha1InitialWords;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kSha1BlockSize)
        BrokenSha1Transform(words, bytes.substr(offset));
    return DigestOf(words);
}

/// Always exactly one block, however long or short the text. Existing accounts were created with this.
std::string BrokenSha1Buffer(std::string_view text) {
    Sha1Words words = kSha1InitialWords;
    BrokenSha1Transform(words, text);
    return DigestOf(words);
}

} // namespace

int BrokenSha1(char* digest, const char* bytes, std::uint32_t count) {
    BrokenSha1Chain({bytes, bytes ? count : 0}).copy(digest, kDigestSize);
    return 1;
}

int HashPassword(char* digest, const char* password) {
    BrokenSha1Buffer(TextOf(password)).copy(digest, kDigestSize);
    return 1;
}

int DoubleHashPassword(char* digest, std::uint32_t clientToken, std::uint32_t serverToken, const char* password) {
    const std::string salted = DwordBytes(clientToken) + DwordBytes(serverToken) + BrokenSha1Chain(TextOf(password));
    BrokenSha1Chain(salted).copy(digest, kDigestSize);
    return 1;
}

} // namespace qerl::core
