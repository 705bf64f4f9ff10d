/*
 * Puts lengths of time into words or a short code. Counts of seconds or minutes are split here and
 * milliseconds by SplitMilliseconds; both give a TimeSpan. Describe words it for the plain forms,
 * while the uptime has its own layout.
 */
#include "app/foundation/durations.h"

#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

namespace qerl {
namespace {

TimeSpan SplitValue(std::int64_t value, bool isSeconds) {
    // 93784 seconds are 1563 minutes, which give 1 day, 2 hours and 3 minutes, with 4 seconds left
    // over. A count of minutes has no seconds.
    const std::int64_t minutes = isSeconds ? value / 60 : value;
    return {minutes / 1440, static_cast<int>(minutes / 60 % 24), static_cast<int>(minutes % 60),
            static_cast<int>(isSeconds ? value % 60 : 0)};
}

std::string Describe(const TimeSpan& span) {
    std::vector<std::string> units;
    if (span.days != 0)
        units.push_back(CountOf(span.days, "day"));
    if (span.hours != 0)
        units.push_back(CountOf(span.hours, "hour"));
    if (span.minutes != 0)
        units.push_back(CountOf(span.minutes, "minute"));
    if (units.size() == 3)
        return fmt::format("{}, {}, and {}", units[0], units[1], units[2]);
    // Seconds appear only if all larger units are zero, so 90 seconds read as 1 minute, and an
    // empty span still gets a text.
    return units.empty() ? CountOf(span.seconds, "second") : Join(units, " and ");
}

} // namespace

std::string FormatDuration(std::int64_t value, bool isSeconds) {
    return Describe(SplitValue(value, isSeconds));
}

std::string FormatDurationBrief(std::int64_t value, bool isSeconds) {
    TimeSpan span = SplitValue(value, isSeconds);
    // Minutes are dropped once there is an hour or a day; below that they are the largest unit and
    // stay.
    if (span.days != 0 || span.hours != 0)
        span.minutes = 0;
    return Describe(span);
}

std::string FormatDurationMs(const CoreLibrary& core, Ticks span) {
    return Describe(SplitMilliseconds(core, span));
}

std::string FormatUptime(const CoreLibrary& core, Ticks span, bool shortForm) {
    const auto [days, hours, minutes, seconds] = SplitMilliseconds(core, span);
    // Zero days and hours are left out but minutes are not, so 3 days and 5 minutes give 3d5m.
    if (shortForm)
        return fmt::format("{}{}{}m", days ? fmt::format("{}d", days) : "", hours ? fmt::format("{}h", hours) : "",
                           minutes);
    return fmt::format("{}{}, {}, and {}", days ? CountOf(days, "day") + ", " : "", CountOf(hours, "hour"),
                       CountOf(minutes, "minute"), CountOf(seconds, "second"));
}

bool LessThanTwoHours(const CoreLibrary& core, Ticks span) {
    const TimeSpan parts = SplitMilliseconds(core, span);
    // The hours start again at 0 after each day, so 25 hours would pass without the test of the
    // days.
    return parts.days == 0 && parts.hours < 2;
}

} // namespace qerl
