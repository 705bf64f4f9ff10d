#include "app/foundation/utf8.h"

#include "app/foundation/bytes.h"
#include "platform/code_page.h"

#include <bit>

namespace qerl {
namespace {

/// Takes one character off the front. Overlong forms are refused: they could smuggle in a line break.
char32_t TakeCharacter(std::string_view& bytes) {
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const std::uint8_t lead = ByteOf(bytes[0]);
    const int length = std::countl_one(lead);
    bytes.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return '?';
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (bytes.empty() || std::countl_one(ByteOf(bytes[0])) != 1)
            return '?';
        character = character << 6 | (ByteOf(bytes[0]) & 0x3F);
        bytes.remove_prefix(1);
    }
    return character < kSmallest[length] ? '?' : character;
}

bool LooksLikeUTF8(std::string_view text) {
    if (text.starts_with('\xA4') || text.starts_with('\xB8') || text.starts_with('\xBB')) // the marks of encoded chat
        return false;
    const auto within = [&](std::size_t at, int lowest, int highest) {
        return at < text.size() && ByteOf(text[at]) >= lowest && ByteOf(text[at]) <= highest;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ByteOf(text[i]) < 0x80)
            continue;
        if (within(i, 0xC0, 0xC1) || within(i, 0xF5, 0xFF))
            return false;
        const bool punctuation = text[i] == '\xE2' && within(i + 1, 0x80, 0x84) && within(i + 2, 0x90, 0xAF);
        const bool latin = i > 0 && within(i - 1, 0xC2, 0xC5) && within(i, 0xA0, 0xBF);
        if (punctuation || latin)
            return true;
    }
    return false;
}

} // namespace

std::string UTF8ToAnsi(std::string_view bytes) {
    std::string text;
    while (!bytes.empty())
        text += ToCodePage(TakeCharacter(bytes));
    return text;
}

std::string AnsiToUTF8(std::string_view text) {
    std::string bytes;
    for (const char16_t code : Widen(text)) {
        const auto last = static_cast<char>(0x80 | (code & 0x3F));
        if (code < 0x80)
            bytes += static_cast<char>(code);
        else if (code < 0x800)
            bytes += {static_cast<char>(0xC0 | code >> 6), last};
        else
            bytes += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)), last};
    }
    return bytes;
}

std::string DecodeUTF8(std::string_view text) {
    return LooksLikeUTF8(text) ? UTF8ToAnsi(text) : std::string(text);
}

std::string DecodeUTF8Text(const ProfileSettings& settings, std::string_view text) {
    return settings.IgnoreUTF8 ? std::string(text) : DecodeUTF8(text);
}

} // namespace qerl
