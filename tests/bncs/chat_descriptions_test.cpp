/*
 * Pins the wording given to statstrings, flags, ranks and gateway names, and the minutes of server
 * uptime. The tests pair raw input with the exact result, after changing settings or the clock in
 * the inherited world where the answer depends on them. `Printed` hands over the lines shown since
 * its last call, so an empty result proves that nothing was reported.
 */
#include "app/bncs/chat/descriptions.h"
#include "app/bncs/chat/servers.h"
#include "app/bncs/chat/statstring.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using namespace bncs;

struct Descriptions : testing::Test, World {};

TEST_F(Descriptions, WarcraftStatstrings) {
    // Product and clan codes arrive reversed: the clan field "NA\nC" reads "C\nAN" backwards, and
    // its line break is shown as a dot, giving "C.AN". The level stays text, so "007" keeps its
    // zeros, while a plain 0 shows no level.
    const std::pair<std::string, std::string> cases[] = {
        {"", " (No information available)"},
        {" 1H3W 0", " (best race humans)"},
        {" 2H3W 0", " (footman, best race humans)"},
        {" 1O3W 007", " (a level 007 peon, best race orcs)"},
        {" 6D3W 9", " (a level 9 , best race tournament)"},
        {" 0X3W x", " (, best race unknown)"},
        {" FRCW 12", " (level 12, icon WCG referee)"},
        {" YXCW 12", " (level 12, icon XY)"},
        {" 1H9X 4", " icon X9 (level 4, icon H1)"},
        {" 1 4", " icon  (level 4, icon 1)"},
        {" 1R3W 0", ""},
        {" 1R3W 0 NA\nC", " (clan C.AN)"},
        {" 1R3W", " (unrecognized format: \"3RAW 1R3W\")"},
    };
    for (const auto& [fields, details] : cases)
        EXPECT_EQ(DescribeStatstring(rt, "3RAW" + fields, true), "Warcraft III: Reign of Chaos" + details);
    EXPECT_EQ(DescribeStatstring(rt, "PX3W 3U3W 25 NALC", false), "a level 25 banshee, best race undead, in clan CLAN");
    EXPECT_EQ(Printed(), Lines{});

    // On a third-party server a bare product code gets no note about missing information.
    rt.bnet.UsingThirdPartyServer = true;
    EXPECT_EQ(DescribeStatstring(rt, "PX3W", true), "Warcraft III: The Frozen Throne");
}

TEST_F(Descriptions, AStatstringWithBadNumbersIsReported) {
    // One has a letter where a digit belongs, the other a level too big for 32 bits.
    for (const std::string statstring : {"3RAW xH3W 1", "3RAW 2H3W 99999999999"}) {
        EXPECT_EQ(DescribeStatstring(rt, statstring, true), "");
        EXPECT_EQ(Printed(), Lines{"Error reading: \r\n" + statstring});
    }
}

TEST_F(Descriptions, OtherStatstrings) {
    EXPECT_EQ(DescribeStatstring(rt, "", false), "a hidden product");
    EXPECT_EQ(DescribeStatstring(rt, "RHSS ", true), "StarCraft Shareware");
    EXPECT_EQ(DescribeStatstring(rt, "RHSS 0 0", true), "StarCraft Shareware (\"0 0\")");
    EXPECT_EQ(DescribeStatstring(rt, "X\nY", true), "an unknown product (\"X.Y\")");
    EXPECT_TRUE(DescribeStatstring(rt, "LTRD 1 0 0 30 10 20 25 100 1", true).starts_with("Spawned Diablo"));
    EXPECT_TRUE(DescribeStatstring(rt, "LTRD 1 0 0 30 10 20 25 100 0", true).starts_with("Diablo"));

    // The name stands between the first two commas; a statstring that ends right after the name
    // yields nothing.
    EXPECT_EQ(GetStatstringCharacter("PX2DRealm,Hero,a,b"), "Hero");
    for (const char* statstring : {"VD2D", "VD2DRealm,Hero", "RATSa,b,c"})
        EXPECT_EQ(GetStatstringCharacter(statstring), "");
}

TEST_F(Descriptions, FlagsRanksAndCensoredWords) {
    // With the top bit set no user flag is described, not even the 0x02 beside it. Channel bits
    // without a name, as in 0xC0, are shown in hex.
    const std::pair<std::string, std::string> cases[] = {
        {DescribeUserFlags(0x03), "Blizzard representative, operator"},
        {DescribeUserFlags(0x80), ""},
        {DescribeUserFlags(0x80000002), ""},
        {DescribeChannelFlags(0, true), "Private"},
        {DescribeChannelFlags(0x01, false), "public"},
        {DescribeChannelFlags(0x03, false), "moderated"},
        {DescribeChannelFlags(0x1030, true), "Globally Accessible Product-specific System"},
        {DescribeChannelFlags(0xC0, true), "c0"},
        {DescribeClanRank(4), "the leader"},
        {DescribeClanRank(-1), "an unknown rank (-1)"},
        {UncensorText("!&$%@ cat, &#&$%ed, &#&$%"), "pussy cat, erected, erect"},
        {UncensorText("wow!!! 100%"), "wow!!! 100%"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(Descriptions, ServerUptimeComesFromTheBestEntry) {
    clock.utcOffset = 3600; // 13:00 on 2026-12-08
    // At 13:00, a start at 12:50:59 counts as 10 minutes. Slashes put the month first unless it
    // cannot be one, as in 30/11, and dots put the day first. A future, impossible or 101-day-old
    // date gives 0. Among matching entries with a usable date the most exact pattern wins, but in
    // the last case the space after the comma keeps the exact address from matching.
    const std::pair<const char*, int> cases[] = {
        {"1.2.3.4 2026-12-08 12:50:59", 10},
        {"1.2.3.4 12/8/26 12:30AM", 750},
        {"1.2.3.4 7.12.2026 1:00pm", 1440},
        {"1.2.3.4 30/11/2026 13:00", 8 * 1440},
        {"1.2.3.4 2026-08-29 13:00", 0},
        {"1.2.3.4 2026-12-08 13:01", 0},
        {"1.2.3.4 2026-11-31 12:00", 0},
        {"1.2.3.4 2026-12-07 25:00", 0},
        {"1.* 2026-12-08 12:59,1.2.* 2026-12-08 12:58,1.2.3.* never 0,9.* 2026-12-08 12:57", 2},
        {"1.2.3.4 2026-12-08 12:59,1.2.* 2026-12-08 12:58", 1},
        {"1.* 2026-12-08 12:59, 1.2.3.4 2026-12-08 12:58", 1},
    };
    for (const auto& [list, minutes] : cases) {
        rt.settings.ServerRestartDate = list;
        EXPECT_EQ(GetServerUptime(rt, "1.2.3.4"), minutes) << list;
    }
}

TEST_F(Descriptions, TheLastMatchingGatewayNamesAnAddress) {
    rt.settings.Gateways = "1.* Wide, Chat.Example 1.2.* ANameOfMoreThanTwentyLetters,1.2.3.17,";
    EXPECT_EQ(GetGatewayName(rt, "1.9.9.9", false), "Wide");
    EXPECT_EQ(GetGatewayName(rt, "1.2.3.17", true), "ANameOfMoreThanTwent (.17)");
    EXPECT_EQ(GetGatewayName(rt, "chat.example", true), "ANameOfMoreThanTwent");
    EXPECT_EQ(GetGatewayName(rt, "2.2.3.17", true), "");
}

} // namespace
} // namespace qerl::test
