/*
 * Builds an icon file in memory for tests: a header, one record per tile, then a single image with
 * the tiles stacked, its rows run-length coded.
 */
#pragma once

#include "tests/support/wire.h"

#include <algorithm>

namespace qerl::test {

/// An icon of one colour, but for a white first pixel.
struct Tile {
    std::uint32_t flags;
    std::string code;
    std::uint32_t color; // 0xRRGGBB
    int height = 14;
};

inline std::string IconFileOf(const std::vector<Tile>& tiles, bool topDown) {
    constexpr int kWidth = 28;
    // The low three bytes of the Dword come out as blue, green, red.
    const auto pixel = [](std::uint32_t color) { return Dword(color).substr(0, 3); };
    std::string records;
    std::vector<std::string> rows;
    for (const Tile& tile : tiles) {
        records += Dword(tile.flags) + Dword(kWidth) + Dword(tile.height) + tile.code + Dword(0);
        // A count byte is one less than its pixels: 1 for two raw ones, 0x80 + 25 for a run of 26,
        // together 28.
        for (int y = 0; y < tile.height; ++y) // a raw packet of two pixels, and a run
            rows.push_back(Byte(1) + pixel(y == 0 ? 0xFFFFFF : tile.color) + pixel(tile.color) +
                           Byte(0x80 + kWidth - 3) + pixel(tile.color));
    }
    if (!topDown)
        std::ranges::reverse(rows);
    std::string file = Dword(16) + Dword(1) + Dword(tiles.size()) + Dword(16 + records.size()) + records +
                       std::string(12, '\0') + Word(kWidth) + Word(rows.size()) + Byte(24) + Byte(topDown ? 0x20 : 0);
    for (const std::string& row : rows)
        file += row;
    return file;
}

} // namespace qerl::test
