#include "app/foundation/text.h"

#include "app/foundation/bytes.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace qerl {
namespace {

struct CaseTables {
    std::array<char, 256> lower;
    std::array<char, 256> upper;
};

constexpr CaseTables kCase = [] {
    CaseTables tables{};
    const auto pair = [&tables](int upper, int lower) {
        tables.lower[upper] = static_cast<char>(lower);
        tables.upper[lower] = static_cast<char>(upper);
    };
    for (int code = 0; code < 256; ++code)
        pair(code, code);
    for (int code = 0; code < 256; ++code)
        if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7))
            pair(code, code + 0x20);
    for (const int code : {0x8A, 0x8C, 0x8E})
        pair(code, code + 0x10);
    pair(0x9F, 0xFF);
    return tables;
}();

std::string Translate(std::string_view text, const std::array<char, 256>& table) {
    std::string result(text);
    for (char& character : result)
        character = table[ByteOf(character)];
    return result;
}

} // namespace

char ToLower(char character) {
    return kCase.lower[ByteOf(character)];
}

std::string ToLower(std::string_view text) {
    return Translate(text, kCase.lower);
}

std::string ToUpper(std::string_view text) {
    return Translate(text, kCase.upper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return ToLower(x) == ToLower(y); });
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    text = Mid(text, text.find_first_not_of(' '));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view LeftOf(std::string_view text, std::string_view delimiter) {
    return text.substr(0, text.find(delimiter));
}

std::string_view RightOf(std::string_view text, std::string_view delimiter) {
    return Mid(text, LeftOf(text, delimiter).size() + delimiter.size());
}

std::string_view Mid(std::string_view text, std::size_t start, std::size_t count) {
    return text.substr(std::min(start, text.size()), count);
}

std::string_view FirstWord(std::string_view text) {
    return LeftOf(Trim(text), " ");
}

std::vector<std::string_view> Split(std::string_view text, std::string_view delimiter, std::size_t most) {
    std::vector<std::string_view> fields;
    if (text.empty())
        return fields;
    for (std::size_t at; fields.size() + 1 < most && (at = text.find(delimiter)) != std::string_view::npos;) {
        fields.push_back(text.substr(0, at));
        text.remove_prefix(at + delimiter.size());
    }
    fields.push_back(text);
    return fields;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return from.empty() ? std::string(text) : Join(Split(text, from), to);
}

std::string Reversed(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

bool ContainsListItem(std::string_view text, std::string_view list) {
    return std::ranges::any_of(
        Split(list, ","), [&](std::string_view item) { return !Trim(item).empty() && Contains(text, Trim(item)); });
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    text = Trim(text);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::int64_t NumericValue(std::string_view text) {
    text = Trim(text);
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string FormatThousands(std::uint64_t number) {
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3;)
        digits.insert(at -= 3, 1, ',');
    return digits;
}

std::string CountOf(std::int64_t count, std::string_view noun) {
    return std::to_string(count).append(" ").append(noun).append(count == 1 ? "" : "s");
}

std::string FlagsToLetters(FlagLetters mask, bool showNone) {
    std::string letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (mask & FlagLetter(letter))
            letters += letter;
    return mask == 0 && showNone ? "None" : letters;
}

FlagLetters LettersToFlags(std::string_view letters) {
    FlagLetters mask = 0;
    for (const char letter : ToUpper(letters))
        if (letter >= 'A' && letter <= 'Z')
            mask |= FlagLetter(letter);
    return mask;
}

} // namespace qerl
