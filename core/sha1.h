#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qerl::core {

inline constexpr std::size_t kSha1BlockSize = 64;

using Sha1Words = std::array<std::uint32_t, 5>;
using Sha1Schedule = std::array<std::uint32_t, 80>;

inline constexpr Sha1Words kSha1InitialWords{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};

/// The eighty rounds, which Battle.net's password hash shares with SHA-1.
void Sha1Rounds(Sha1Words& words, const Sha1Schedule& schedule);

struct Sha1Context {
    Sha1Words words;
    std::uint64_t length; // in bytes
    std::array<char, kSha1BlockSize> block;
};

void Sha1Init(Sha1Context& context);
void Sha1Update(Sha1Context& context, std::string_view bytes);
/// Returns the digest and leaves nothing of the message in the context.
std::string Sha1Final(Sha1Context& context);

/// The digest of the pieces, one after the other.
std::string Sha1(std::initializer_list<std::string_view> pieces);

} // namespace qerl::core
