/*
 * Folds and compares texts byte by byte without regard to the locale, so bytes other than these
 * letters must match exactly.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace qerl::core {

/// The library folds the letters A to Z only.
constexpr char LowerAscii(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character + ('a' - 'A')) : character;
}

inline std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& character : lower)
        character = LowerAscii(character);
    return lower;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Views know their sizes, so texts of different lengths are unequal before any letter is
    // compared.
    return std::ranges::equal(a, b, [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

} // namespace qerl::core
