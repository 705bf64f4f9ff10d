/*
 * Checks how durations, dates and file times are put into words, and how timers behave when their
 * handlers fail. The fake clock supplies the time and the zone, so the expected texts don't depend
 * on the machine that runs them.
 */
#include "app/foundation/date_format.h"
#include "app/foundation/durations.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct Time : testing::Test, World {};

TEST_F(Time, DurationsNameTheirUnits) {
    // Units that are zero are left out, and seconds are dropped once there is a minute: 172,920 is
    // two days and 120 seconds.
    for (const auto& [seconds, text] : std::map<int, std::string>{{0, "0 seconds"},
                                                                  {90, "1 minute"},
                                                                  {3661, "1 hour and 1 minute"},
                                                                  {172'920, "2 days and 2 minutes"},
                                                                  {90'061, "1 day, 1 hour, and 1 minute"}}) {
        EXPECT_EQ(FormatDuration(seconds, true), text);
        EXPECT_EQ(FormatDurationMs(core, seconds * Ticks{1000}), text);
    }
    // With false the number is in minutes: 1500 is 1440 for the day and 60 for the hour.
    EXPECT_EQ(FormatDuration(1500, false), "1 day and 1 hour");
    EXPECT_EQ(FormatDurationBrief(3661, true), "1 hour");
    EXPECT_EQ(FormatUptime(core, 3'723'000, false), "1 hour, 2 minutes, and 3 seconds");
    EXPECT_EQ(FormatUptime(core, 3'723'000, true), "1h2m");
    EXPECT_TRUE(LessThanTwoHours(core, 7'199'999));
    // Exactly two hours no longer counts as less.
    EXPECT_FALSE(LessThanTwoHours(core, 7'200'000));
}

TEST_F(Time, PatternsTellMinutesFromMonths) {
    // 00:05:09 in March, so a mix-up of minutes and months would show 03 for 05.
    const std::int64_t time = FromCivilDate(2026, 3, 8) + std::int64_t{5} * 60 + 9;
    // The neighbours decide: MM beside hours or seconds means minutes, otherwise the month. A
    // backslash or quotes keep letters literal, and the unpaired quote at the end prints nothing.
    for (const auto& [pattern, text] : std::map<std::string, std::string>{
             {"HH:MM:SS", "00:05:09"},
             {"mm:ss", "05:09"},
             {"YYYY-MM-DD", "2026-03-08"},
             {"ddd mmm d yyyy at h:mm AM/PM", "Sun Mar 8 2026 at 12:05 AM"},
             {R"(h\h "days" a/p")", "12h days a"},
         })
        EXPECT_EQ(FormatDateTime(locale, time, pattern), text);
}

TEST_F(Time, FileTimesAreShownInEitherZone) {
    // An odd offset of 1:07 shows that minutes count too: noon becomes 1:07 PM.
    clock.utcOffset = 3600 + 7 * 60;
    const std::uint64_t noon = UnixTimeToFileTime(clock.UnixTime());
    EXPECT_EQ(FileTimeToText(rt, noon, {.local = true, .daysToAdd = 1}), "Wednesday, Dec 9 2026 at 1:07 PM");
    EXPECT_EQ(FileTimeToText(rt, 1, {.showRaw = true}), "Mon, 1601-Jan-01 00:00:00 UTC [0x0000000000000001]");
    // The largest value lies far beyond the year 9999 and is shown as the last second of it.
    EXPECT_EQ(FileTimeToText(rt, ~0ULL), "Fri, 9999-Dec-31 23:59:59 UTC");
}

TEST_F(Time, TimersRepeatUntilStoppedAndSurviveAFailure) {
    int runs = 0;
    rt.timers.StartTimer(100, TimerId::KeepAlive, [&] {
        // The first run throws and the second stops the timer from inside its own handler. Ten
        // runs would fit into the 1000 ms, so a count of 2 proves both the repeat and the stop.
        if (++runs == 1)
            throw std::runtime_error("boom");
        rt.timers.StopTimer(TimerId::KeepAlive);
    });
    clock.Advance(1000);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Printed(), Lines{"Warning: Internal error (boom)!"});
}

} // namespace
} // namespace qerl::test
