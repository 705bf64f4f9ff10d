/*
 * Converts between Unix seconds, calendar fields and file times, and writes times out by a
 * pattern. FormatDateTime splits the time into calendar fields and the pattern into a list of
 * fields, then joins the text of each. The pattern is parsed as a whole before anything is
 * written, because the meaning of an m depends on its neighbours and the hour depends on whether a
 * half of the day appears anywhere. FileTimeToText builds on these steps with two fixed patterns.
 */
#include "app/foundation/date_format.h"

#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace qerl {
namespace {

constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
constexpr std::uint64_t kFileTimeSecond = 10'000'000;

/// A run of one pattern letter, or literal text.
struct Field {
    char letter; // 0 for literal text, 'a' for the half of the day
    std::string_view text;
};

// Cuts the next field off the front of the pattern, which must not be empty. The views it returns
// point into the caller's pattern text.
Field TakeField(std::string_view& pattern) {
    const auto take = [&](std::size_t count) {
        const std::string_view taken = pattern.substr(0, count);
        pattern.remove_prefix(taken.size());
        return taken;
    };
    // Tried before single letters, as the m in these markers would otherwise be read as a month.
    for (const std::string_view half : {"am/pm", "ampm", "a/p"})
        if (StartsWithIgnoreCase(pattern, half))
            return {'a', take(half.size())};

    const char letter = ToLower(pattern[0]);
    // The character after the backslash is taken literally; a backslash at the very end gives
    // empty text.
    if (letter == '\\')
        return {0, take(2).substr(1)};
    // For "at" in quotes, the length 2 plus both quotes takes 4 characters off the pattern, and
    // the text between them remains.
    if (letter == '"')
        return {0, LeftOf(take(LeftOf(pattern.substr(1), "\"").size() + 2).substr(1), "\"")};
    if (!Contains("dmyhns", {&letter, 1}))
        return {0, take(1)};
    const auto end = std::ranges::find_if(pattern, [&](char next) { return ToLower(next) != letter; });
    return {letter, take(end - pattern.begin())};
}

std::vector<Field> ParsePattern(std::string_view pattern) {
    std::vector<Field> fields;
    while (!pattern.empty())
        fields.push_back(TakeField(pattern));

    // Only m and mm can turn into minutes; mmm and mmmm stay month names.
    const auto mayBeMinute = [](const Field& field) { return field.letter == 'm' && field.text.size() <= 2; };
    Field* previous = nullptr;
    // Literal text is passed over, so that in h:mm the hour still counts as the neighbour of mm.
    // In mm:ss the minute is known only once the seconds are reached, hence the pointer back to
    // the previous field.
    for (Field& field : fields) {
        if (field.letter == 0)
            continue;
        if (previous && previous->letter == 'h' && mayBeMinute(field))
            field.letter = 'n';
        if (previous && field.letter == 's' && mayBeMinute(*previous))
            previous->letter = 'n';
        previous = &field;
    }
    return fields;
}

std::string FormatField(const Locale& locale, const CivilTime& time, const Field& field, bool twelveHours) {
    const std::size_t width = field.text.size();
    // One letter gives the bare number and more give at least two digits: 5 becomes 5 for d and 05
    // for dd.
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, width > 1 ? 2 : 1); };
    switch (field.letter) {
    case 'd':
        return width < 3 ? number(time.day) : (width == 3 ? locale.shortDays : locale.days)[time.weekday];
    case 'm':
        return width < 3 ? number(time.month) : (width == 3 ? locale.shortMonths : locale.months)[time.month - 1];
    case 'y':
        return number(width < 3 ? time.year % 100 : time.year);
    case 'h':
        // Maps 0 to 12, 12 to 12 and 13 to 1: (13 + 11) % 12 + 1 = 1.
        return number(twelveHours ? (time.hour + 11) % 12 + 1 : time.hour);
    case 'n':
        return number(time.minute);
    case 's':
        return number(time.second);
    case 'a':
        // AMPM takes the locale's words, while the forms with a slash copy their own halves, so
        // the pattern's letter case survives.
        if (!Contains(field.text, "/"))
            return time.hour < 12 ? locale.morning : locale.afternoon;
        return std::string(time.hour < 12 ? LeftOf(field.text, "/") : RightOf(field.text, "/"));
    default:
        return std::string(field.text);
    }
}

} // namespace

CivilTime ToCivilTime(std::int64_t time) {
    using namespace std::chrono;
    constexpr std::int64_t kEndOfYear9999 = 253'402'300'799; // peers send any number as a time
    // The clamp keeps the year between 1601 and 9999, whatever number comes in.
    const sys_seconds moment{seconds(std::clamp(time, -kSecondsFrom1601To1970, kEndOfYear9999))};
    // Rounds down rather than towards zero, so times before 1970 keep a positive remainder: -1 is
    // 86399 seconds into 1969-12-31, or 23:59:59.
    const auto midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const auto second = static_cast<int>((moment - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}),
            static_cast<int>(weekday(midnight).c_encoding()),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

std::int64_t FromCivilDate(int year, int month, int day) {
    // The month must be 1 to 12. A day past the month's end runs on into the next, 30 February
    // 2026 into 2 March, so callers with unchecked input must test it first.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return std::chrono::sys_seconds(date).time_since_epoch().count();
}

std::int64_t ToLocalTime(const Runtime& rt, std::int64_t unixTime) {
    // The offset is asked for at the given moment, not for now, as it may differ within a year.
    return unixTime + rt.clock.UtcOffset(unixTime);
}

std::int64_t LocalNow(const Runtime& rt) {
    return ToLocalTime(rt, rt.clock.UnixTime());
}

std::string FormatDateTime(const Locale& locale, std::int64_t time, std::string_view pattern) {
    const CivilTime civil = ToCivilTime(time);
    const std::vector<Field> fields = ParsePattern(pattern);
    const bool twelveHours = std::ranges::count(fields, 'a', &Field::letter) > 0;
    std::string text;
    for (const Field& field : fields)
        text += FormatField(locale, civil, field, twelveHours);
    return text;
}

std::int64_t FileTimeToUnixTime(std::uint64_t fileTime) {
    // Divides while still unsigned, which brings any file time into the signed range; fractions of
    // a second are dropped.
    return static_cast<std::int64_t>(fileTime / kFileTimeSecond) - kSecondsFrom1601To1970;
}

std::uint64_t UnixTimeToFileTime(std::int64_t unixTime) {
    // The time must not lie before 1601, or the sum is negative and wraps around in the cast.
    return static_cast<std::uint64_t>(unixTime + kSecondsFrom1601To1970) * kFileTimeSecond;
}

std::string FileTimeToText(const Runtime& rt, std::uint64_t fileTime, FileTimeStyle style) {
    fileTime = FileTimeAddDays(rt.core, fileTime, style.daysToAdd);
    const std::int64_t time = FileTimeToUnixTime(fileTime);
    if (style.local)
        return FormatDateTime(rt.locale, ToLocalTime(rt, time), "dddd, mmm d yyyy at h:mm AM/PM");
    const std::string text = FormatDateTime(rt.locale, time, "ddd, yyyy-mmm-dd hh:mm:ss UTC");
    // The raw number is the one after the days were added. The local form above returns without
    // it.
    return style.showRaw ? fmt::format("{} [0x{:016x}]", text, fileTime) : text;
}

} // namespace qerl
