#include "core/sha1.h"

#include "core/byte_order.h"
#include "core/library.h"

#include <bit>

namespace qerl::core {
namespace {

std::uint32_t RoundTerm(std::size_t round, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (round / 20) {
    case 0:
        return ((b & c) | (~b & d)) + 0x5A827999;
    case 1:
        return (b ^ c ^ d) + 0x6ED9EBA1;
    case 2:
        return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    default:
        return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

void Compress(Sha1Context& context) {
    Sha1Schedule w;
    for (std::size_t t = 0; t < 16; ++t)
        w[t] = ReadBigEndian<std::uint32_t>({&context.block[4 * t], 4});
    for (std::size_t t = 16; t < w.size(); ++t)
        w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    Sha1Rounds(context.words, w);
}

} // namespace

void Sha1Rounds(Sha1Words& words, const Sha1Schedule& schedule) {
    Sha1Words working = words;
    for (std::size_t round = 0; round < schedule.size(); ++round) {
        const auto [a, b, c, d, e] = working;
        working = {std::rotl(a, 5) + RoundTerm(round, b, c, d) + e + schedule[round], a, std::rotl(b, 30), c, d};
    }
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] += working[i];
}

void Sha1Init(Sha1Context& context) {
    context = {.words = kSha1InitialWords};
}

void Sha1Update(Sha1Context& context, std::string_view bytes) {
    for (const char byte : bytes) {
        context.block[context.length++ % kSha1BlockSize] = byte;
        if (context.length % kSha1BlockSize == 0)
            Compress(context);
    }
}

std::string Sha1Final(Sha1Context& context) {
    const std::uint64_t bits = 8 * context.length;
    std::string padding = "\x80";
    while ((context.length + padding.size() + sizeof bits) % kSha1BlockSize != 0)
        padding += '\0';
    AppendBigEndian(padding, bits);
    Sha1Update(context, padding);
    Wipe(context.block);

    std::string digest;
    digest.reserve(kDigestSize);
    for (const std::uint32_t word : context.words)
        AppendBigEndian(digest, word);
    Sha1Init(context);
    return digest;
}

std::string Sha1(std::initializer_list<std::string_view> pieces) {
    Sha1Context context;
    Sha1Init(context);
    for (const std::string_view piece : pieces)
        Sha1Update(context, piece);
    return Sha1Final(context);
}

int HashSha1(const char* bytes, char* digest, std::uint32_t count) {
    if (!digest || (!bytes && count != 0))
        return 0;
    Sha1({std::string_view(bytes, count)}).copy(digest, kDigestSize);
    return 1;
}

} // namespace qerl::core
