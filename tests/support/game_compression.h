/*
 * Encodes bytes by looking up each one's code, a string of 0s and 1s, and packing the joined codes
 * into bytes, first bit highest.
 */
#pragma once

#include "app/foundation/text.h"

namespace qerl::test {

/// The body of one of the game server's chunks.
inline std::string Compress(std::string_view bytes) {
    constexpr std::string_view kCodes =
#include "tests/support/game_codes.inc"
        ;
    const auto codes = Split(kCodes, " ");
    std::string bits;
    for (const unsigned char byte : bytes)
        bits += codes.at(byte);
    // Zero bits fill the last byte: 13 bits become 16.
    bits.resize((bits.size() + 7) / 8 * 8, '0');
    std::string body;
    for (std::size_t at = 0; at < bits.size(); at += 8)
        body += static_cast<char>(std::stoi(bits.substr(at, 8), nullptr, 2));
    return body;
}

} // namespace qerl::test
