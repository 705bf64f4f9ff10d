#include "app/foundation/core_helpers.h"
#include "platform/shared_library.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace qerl::test {
namespace {

struct Helpers : testing::Test, FakeMachine {};

TEST_F(Helpers, OnlyAssignedOrdinalsAnswer) {
    const SharedLibrary library(BuiltProgramFolder() + std::string(kCoreLibraryFile));
    auto* const lookup = library.Find<core::ExportLookup>(core::kLookupSymbol);
    ASSERT_TRUE(lookup);
    const std::set<int> unassigned = {-1, 0, 61, 62, 72, 73, 74, 75, 85};
    for (int ordinal = -1; ordinal <= 85; ++ordinal)
        EXPECT_EQ(lookup(ordinal) == nullptr, unassigned.contains(ordinal)) << ordinal;
    EXPECT_FALSE(library.Find<core::AnyExport>("ReservedEntry"));
    EXPECT_EQ(core.ReservedEntry(1, 2, 3, 4, 5, 6, 7), 0);
}

TEST_F(Helpers, ArithmeticIsUnsignedAndWraps) {
    const std::uint64_t zero = 0, three = 3, large = 1ULL << 32;
    EXPECT_EQ(FileTimeAddDays(core, 3, 1), 864'000'000'003U);
    EXPECT_EQ(core.AddDaysToFileTime(&zero, UINT_MAX), UINT_MAX * 864'000'000'000ULL);
    EXPECT_EQ(core.AddSeconds64(&three, UINT_MAX), 4'294'967'295'003U);
    EXPECT_EQ(core.Subtract32(INT_MIN, 1), INT_MAX);
    EXPECT_EQ(core.Subtract64(&zero, &three), ULLONG_MAX - 2);
    EXPECT_EQ(core.MulDiv1000(&large, &three), 1'431'655'765'333U);
    EXPECT_EQ(core.MulDiv1000(&large, &zero), 0U);
    EXPECT_EQ(core.IsGreater64(&large, UINT_MAX), 1);
    EXPECT_EQ(core.IsGreater64(&three, 3), 0);
}

TEST_F(Helpers, SplitsSpans) {
    const std::uint64_t span = 86400 + 2 * 3600 + 3 * 60 + 4;
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    EXPECT_EQ(core.SplitSeconds(&span, &days, &hours, &minutes, &seconds), 4);
    EXPECT_EQ(std::tie(days, hours, minutes, seconds), std::tuple(1, 2, 3, 4));
    const TimeSpan parts = SplitMilliseconds(core, span * 1000 + 999);
    EXPECT_EQ(std::tie(parts.days, parts.hours, parts.minutes, parts.seconds), std::tuple(1, 2, 3, 4));
}

TEST_F(Helpers, RandomNumbersFollowTheTimeOfSeeding) {
    EXPECT_EQ(core.GetRandomNumber(1), 1U);
    const std::uint32_t first = RandomLong(core);
    std::uint32_t seen = 0;
    for (int draw = 0; draw < 200; ++draw)
        seen |= core.GetRandomNumber(0x100);
    EXPECT_EQ(seen, 0x7FFF7FFFU);
    RandomLong(core, true);
    EXPECT_EQ(RandomLong(core), first);
    clock.Advance(1000);
    RandomLong(core, true);
    EXPECT_NE(RandomLong(core), first);
}

TEST_F(Helpers, SanitizesControlCharacters) {
    EXPECT_EQ(CleanText(core, "a\tb\r\n\0\x7F\xE9"s), "a    b...\x7F\xE9");
    EXPECT_EQ(core.SanitizeText(nullptr, nullptr), 0);
}

TEST_F(Helpers, OpensOnlyWebAddresses) {
    FakePane pane;
    for (const std::string& link :
         {"HTTPS://host/a"s, "file:///bin/sh"s, "httpx://host"s, "http://" + std::string(4089, 'a')})
        EXPECT_EQ(core.HandleLinkClick(&pane, link.c_str()), 1);
    EXPECT_EQ(core.HandleLinkClick(&pane, ""), 0);
    EXPECT_EQ(pane.opened, Lines{"HTTPS://host/a"});
}

TEST_F(Helpers, ReachesPanesAndLists) {
    struct Pane final : TextPane {
        void Append(TextStyle style, std::string_view text) override { appended.emplace_back(style, text); }
        void OpenAddress(std::string_view) override {}
        std::vector<std::pair<TextStyle, std::string>> appended;
    } pane;
    core.AppendColoredText(&pane, 1, 0x123456, "a");
    core.AppendColoredText(&pane, 0x100, 0, "b");
    EXPECT_EQ(pane.appended, (decltype(pane.appended){{{0x123456, true}, "a"}, {{0, false}, "b"}}));

    FakeList<ChannelRow> list;
    RedrawWindowNow(core, list);
    EXPECT_EQ(list.refreshes, 1);
}

TEST_F(Helpers, DecayIsMeasuredFromTheLastAddition) {
    EXPECT_EQ(core.UpdateDecayCounter(1, 100), 0U);
    clock.Advance(1);
    EXPECT_EQ(core.UpdateDecayCounter(1, 100), 100U);
    EXPECT_EQ(core.UpdateDecayCounter(1, UINT_MAX), 10'000U);
    clock.Advance(2000);
    EXPECT_EQ(core.UpdateDecayCounter(1, 0), 9000U);
    EXPECT_EQ(core.UpdateDecayCounter(1, 0), 8000U);
    EXPECT_EQ(core.UpdateDecayCounter(2, 0), 0U);

    EXPECT_TRUE(ResetDecayCounters(core));
    EXPECT_EQ(core.UpdateDecayCounter(1, 1500), 500U);
    for (const int index : {-1, -1, 5, 5})
        EXPECT_EQ(core.UpdateDecayCounter(index, 100), 0U);
}

TEST_F(Helpers, ARefusedLineCostsNothingAndMayGoAfterItsWait) {
    const std::string line(100, 'x');
    int wait = -1;
    EXPECT_EQ(core.CheckSendDelay(line.c_str(), &wait), 0);
    EXPECT_EQ(wait, 0);
    EXPECT_EQ(core.CheckSendDelay(line.c_str(), nullptr), 0);
    EXPECT_EQ(core.CheckSendDelay(line.c_str(), nullptr), 1);
    EXPECT_EQ(core.CheckSendDelay(line.c_str(), &wait), 1);
    EXPECT_EQ(wait, 3 * 3700 - 7500);
    clock.Advance(wait);
    EXPECT_EQ(core.CheckSendDelay(line.c_str(), &wait), 0);
}

TEST_F(Helpers, SteadyLongLinesRunIntoTheSlowLimit) {
    // Each line adds 91 to the slow credit, and each pause takes 9 off it.
    const std::string line(1000, 'x');
    int wait = 0;
    int sent = 0;
    for (; sent < 100 && core.CheckSendDelay(line.c_str(), &wait) == 0; ++sent)
        clock.Advance(9000);
    EXPECT_EQ(sent, 19);
    EXPECT_EQ(wait, (91 + 19 * 82 - 1600) * 1000);
}

} // namespace
} // namespace qerl::test
