#pragma once

#include "app/state/flags.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A function that returns a view returns a part of its argument.
namespace qerl {

/// Letter case follows code page 1252.
char ToLower(char character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool Contains(std::string_view text, std::string_view part);

/// Removes blanks, and only blanks, from both ends.
std::string_view Trim(std::string_view text);
/// The text before the first delimiter; all of it when there is none.
std::string_view LeftOf(std::string_view text, std::string_view delimiter);
/// The text after the first delimiter; empty when there is none.
std::string_view RightOf(std::string_view text, std::string_view delimiter);
/// Like `substr`, but a start past the end gives the empty text.
std::string_view Mid(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
std::string_view FirstWord(std::string_view text);

/// Keeps empty fields; the empty text has none. The last of `most` fields holds the rest.
std::vector<std::string_view> Split(std::string_view text, std::string_view delimiter,
                                    std::size_t most = std::string_view::npos);

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
    std::string joined;
    std::string_view pending;
    for (const auto& text : texts) {
        joined.append(pending).append(text);
        pending = separator;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Reversed(std::string_view text);
/// Whether an item of the comma-separated list occurs in the text.
bool ContainsListItem(std::string_view text, std::string_view list);

bool IsDigits(std::string_view text);
/// The whole text as a decimal number, blanks around it aside.
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// The decimal number that the text begins with; 0 when there is none.
std::int64_t NumericValue(std::string_view text);
/// 1234567 gives "1,234,567".
std::string FormatThousands(std::uint64_t number);
/// "1 day", "2 days".
std::string CountOf(std::int64_t count, std::string_view noun);

std::string FlagsToLetters(FlagLetters mask, bool showNone);
FlagLetters LettersToFlags(std::string_view letters);

} // namespace qerl
