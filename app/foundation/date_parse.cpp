/*
 * Reads a date and a time of day typed as text and adds them up to seconds since 1970. The date is
 * split at its first separator, and the position and kind of that separator, together with the
 * locale, decide the order of its parts. The time is read separately, with an optional AM or PM.
 * If either half is malformed or out of range, the result is nothing.
 */
#include "app/foundation/date_parse.h"

#include "app/foundation/date_format.h"
#include "app/foundation/text.h"

#include <chrono>

namespace qerl {
namespace {

constexpr std::size_t kYearDigits = 4;

/// Nothing unless every field is a short number.
std::vector<int> ReadNumbers(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const std::string_view field : Split(text, separator)) {
        // Four digits at most keep the value well within an int. One bad field empties the whole
        // list, which then fails the callers' count of parts.
        if (field.empty() || field.size() > kYearDigits || !IsDigits(field))
            return {};
        numbers.push_back(static_cast<int>(NumericValue(field)));
    }
    return numbers;
}

std::optional<std::int64_t> MakeDate(int year, int month, int day) {
    // Short years belong to this century: 26 becomes 2026.
    if (year < 100)
        year += 2000;
    // The plain bounds come first because chrono's month and day are made for small numbers and
    // might store 257 as something valid. The last test refuses zeros and days such as 30
    // February.
    if (month > 12 || day > 31 || !(std::chrono::year(year) / month / day).ok())
        return std::nullopt;
    return FromCivilDate(year, month, day);
}

std::optional<std::int64_t> ParseDate(const Locale& locale, std::string_view text) {
    const std::size_t at = text.find_first_of("-/.");
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::vector<int> parts = ReadNumbers(text, text.substr(at, 1));
    if (parts.size() != 3)
        return std::nullopt;
    // A first separator after four characters means that the year leads, as in 2026-12-08.
    if (at == kYearDigits)
        return MakeDate(parts[0], parts[1], parts[2]);
    const auto monthFirst = MakeDate(parts[2], parts[0], parts[1]);
    const auto dayFirst = MakeDate(parts[2], parts[1], parts[0]);
    const bool monthLeads = locale.identifier == Locale{}.identifier && text[at] != '.';
    // 12/8/26 is 8 December where the month leads and 12 August elsewhere; 12/25/26 is 25 December
    // in both, as there is no month 25.
    return monthFirst && (monthLeads || !dayFirst) ? monthFirst : dayFirst;
}

std::optional<int> ParseTimeOfDay(std::string_view text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789:"));
    const std::string_view half = text.substr(digits.size());
    std::vector<int> parts = ReadNumbers(digits, ":");
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    // Missing seconds become 0.
    parts.resize(3);
    if (!half.empty()) {
        const bool afternoon = EqualsIgnoreCase(half, "PM");
        if (parts[0] > 12 || !(afternoon || EqualsIgnoreCase(half, "AM")))
            return std::nullopt;
        // The remainder turns 12 AM into 0 and keeps 12 PM at 12; 5 PM becomes 17.
        parts[0] = parts[0] % 12 + (afternoon ? 12 : 0);
    }
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return (parts[0] * 60 + parts[1]) * 60 + parts[2];
}

} // namespace

std::optional<std::int64_t> ParseDateTime(const Locale& locale, std::string_view date, std::string_view time) {
    const auto midnight = ParseDate(locale, date);
    const auto seconds = ParseTimeOfDay(time);
    if (!midnight || !seconds)
        return std::nullopt;
    return *midnight + *seconds;
}

} // namespace qerl
