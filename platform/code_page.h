#pragma once

#include <string>
#include <string_view>

namespace qerl {

/// The bytes 0x80 to 0x9F of code page 1252. The five unassigned ones stand for themselves, so every byte round-trips.
inline constexpr std::u16string_view kCodePageBlock =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";

constexpr char16_t ToUnicode(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code >= 0x80 && code < 0xA0 ? kCodePageBlock[code - 0x80] : code;
}

/// '?' for a character that the code page lacks.
constexpr char ToCodePage(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    const auto at = character > 0xFFFF ? std::u16string_view::npos : kCodePageBlock.find(char16_t(character));
    return at == std::u16string_view::npos ? '?' : static_cast<char>(0x80 + at);
}

inline std::u16string Widen(std::string_view text) {
    std::u16string wide(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        wide[i] = ToUnicode(text[i]);
    return wide;
}

inline std::string Narrow(std::u16string_view wide) {
    std::string text;
    text.reserve(wide.size());
    for (const char16_t unit : wide)
        if (unit < 0xDC00 || unit > 0xDFFF) // a surrogate pair is one character
            text += ToCodePage(unit);
    return text;
}

} // namespace qerl
