/*
 * Turns bytes into text and back, three bytes to four characters of six bits each, with `=`
 * filling up a short last group. Decoding first checks the length and the characters, so its loop
 * can rely on whole groups.
 */
#include "core/cipher_text.h"

#include "core/byte_order.h"

#include <algorithm>

namespace qerl::core {
namespace {

constexpr char kPad = '=';
constexpr unsigned kAlphabetStart = 0x80;
constexpr unsigned kDigitMask = 0x3F;

} // namespace

std::string EncodeCipherText(std::string_view bytes) {
    std::string text;
    for (std::size_t offset = 0; offset < bytes.size(); offset += 3) {
        const std::string_view group = bytes.substr(offset, 3);
        // A short group moves up to fill 24 bits: the lone byte 0x41 becomes 0x410000 and gives
        // 0x90, 0x90 and two pads.
        const std::uint32_t bits = ReadBigEndian<std::uint32_t>(group) << 8 * (3 - group.size());
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? static_cast<char>(kAlphabetStart | (bits >> (18 - 6 * i) & kDigitMask)) : kPad;
    }
    return text;
}

std::string DecodeCipherText(std::string_view text) {
    if (text.size() % 4 != 0 || !IsEncodedText(text))
        return {};
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(4)) {
        std::uint32_t bits = 0;
        // The bits of closing pads go in as well, but reach just the bytes that are skipped below.
        for (const unsigned char character : text.substr(0, 4))
            bits = bits << 6 | (character & kDigitMask);
        bytes += static_cast<char>(bits >> 16);
        if (text[2] != kPad)
            bytes += static_cast<char>(bits >> 8);
        if (text[3] != kPad)
            bytes += static_cast<char>(bits);
    }
    return bytes;
}

bool IsEncodedText(std::string_view text) {
    return std::ranges::all_of(
        text, [](unsigned char character) { return character == kPad || (character & ~kDigitMask) == kAlphabetStart; });
}

} // namespace qerl::core
