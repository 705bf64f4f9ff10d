#include "app/bncs/logon/connection.h"
#include "tests/bncs/logon_world.h"

#include <fstream>

namespace qerl::test {
namespace {

using namespace bncs;

using ChatEntry = LogonWorld;

TEST_F(ChatEntry, OnlyTheFirstAnswerStartsTheChatPhase) {
    Link& link = rt.links[ConnectionKind::BattleNet];
    link.silent = true;
    link.reconnectAttempts = 3;
    rt.lasting.ProductIndex = kW3XP;
    rt.timers.StartTimer(60'000, TimerId::LogonTimeout, [] {});
    Receive(0x0A, Text("Alice#2") + Text("PX3W 1") + Text("Alice"));
    EXPECT_EQ(SentIds(), (Ids{0x65, 0x7D}));
    EXPECT_TRUE(rt.bnet.InChat && rt.timers.IsRunning(TimerId::IdleCounter));
    EXPECT_FALSE(link.silent || rt.timers.IsRunning(TimerId::LogonTimeout));
    EXPECT_EQ((Lines{rt.bnet.UniqueName, logon.OwnStatProduct, rt.bnet.AccountName}),
              (Lines{"Alice#2", "W3XP", "Alice"}));

    EXPECT_EQ(link.reconnectAttempts, 3) << "the connection has yet to show that it lasts";

    clock.Advance(5);
    Receive(0x0A, Text("Bob#3") + Text("RATS"));
    EXPECT_EQ(SentIds(), Ids{});
    EXPECT_EQ((Lines{rt.bnet.UniqueName, rt.bnet.AccountName}), (Lines{"Bob#3", "Bob"}));
    EXPECT_EQ(link.OnlineSince, clock.Now() - 5);
}

TEST_F(ChatEntry, ReturnsToTheEarlierChannelOrGoesHome) {
    const struct {
        std::string previous, earlier, home, joined;
    } cases[] = {
        {"", "Lab", "Den", "Lab"}, {"", "the void", "Den", "Den"}, {"", "", "Den", "Den"},
        {"", "", "HOME", ""},      {"Other", "Lab", "Den", ""},
    };
    EnterChat();
    for (const auto& [previous, earlier, home, joined] : cases) {
        session.connection.events.PreviousChannel = previous;
        session.channels.ReturnChannel = earlier;
        rt.settings.HomeChannel = home;
        Forget();
        ReceiveFileTime("bnserver.ini");
        EXPECT_EQ(SentMessages(), joined.empty() ? Messages{} : (Messages{{0x0C, Dword(2) + Text(joined)}}));
        EXPECT_EQ(ports.calls, joined.empty() ? Lines{"SendBotNetStatsUpdate"} : Lines{});
    }
}

TEST_F(ChatEntry, AServerFoundToBeUnofficialIsReportedOnceAndHomeIsStillJoined) {
    EnterChat();
    Receive(0x0B, "a\0b\0c\0d\0e\0f\0\0"s);
    EXPECT_EQ(logon.ChannelListText, "a, b, c, d, e, f");
    Receive(0x0B, "a\0b\0\0"s);
    ReceiveFileTime("bnserver.ini");
    EXPECT_EQ(Printed(), Lines{}) << "one sign is not enough";

    rt.settings.HomeChannel = "Den";
    Receive(0x0B, "a\0b\0c\0d\0e\0f\0"s);
    ReceiveFileTime("bnserver.ini");
    ReceiveFileTime("bnserver.ini");
    EXPECT_EQ(
        Printed(),
        Lines{"Warning: This appears to be an unofficial Battle.net server! Some features may not work correctly."});
    EXPECT_TRUE(rt.bnet.UsingThirdPartyServer && rt.bnet.DynamicPings);
    EXPECT_EQ(SentIds(), Ids{0x0C});
}

TEST_F(ChatEntry, AnIconFileIsFetchedUntilItHasArrived) {
    EnterChat();
    ReceiveFileTime("icons_STAR.bni");
    ReceiveFileTime("icons_STAR.bni");
    Receive(0x2D, Dword(9) + Dword(0) + Text("icons.bni"));
    EXPECT_EQ(ports.calls, (Lines{"StartFileDownload 127.0.0.1 6112 icons_STAR.bni 7",
                                  "StartFileDownload 127.0.0.1 6112 icons_STAR.bni 7",
                                  "StartFileDownload 127.0.0.1 6112 icons.bni 9"}));
    Forget();
    std::ofstream(folder.path + "icons_STAR.bni") << "icons";
    ReceiveFileTime("icons_STAR.bni");
    Receive(0x2D, Dword(9) + Dword(0) + Text("../other.bni"));
    EXPECT_EQ(ports.calls, (Lines{"LoadIcons icons_STAR.bni", "LoadIcons icons.bni", "LoadIcons icons_STAR.bni"}));
}

TEST_F(ChatEntry, AnnouncesABannerOnceAndAlwaysAcknowledgesIt) {
    rt.settings.DisplayAdBanner = true;
    const auto show = [this](const std::string& file) {
        Receive(0x15, Dword(3) + "xcp." + Dword(1) + Dword(2) + Text(file) + Text("link"));
    };
    show("ad.pcx");
    show("AD.pcx");
    EXPECT_EQ(Printed(), Lines{"Ad-banner is now ad.pcx."});
    EXPECT_EQ(SentMessages(), Messages(2, {0x21, "68XIRATS" + Dword(3) + Word(0)}));
    EXPECT_EQ(session.AdHistory.size(), 1u);
}

TEST_F(ChatEntry, ABannerIsRememberedAcrossAReconnect) {
    rt.settings.DisplayAdBanner = true;
    const auto show = [this](const std::string& file) {
        Receive(0x15, Dword(3) + "xcp." + Dword(1) + Dword(2) + Text(file) + Text("link"));
    };
    show("ad.pcx");
    CloseBNCSConnection(session);
    Forget();
    show("ad.pcx");
    show("other.pcx");
    EXPECT_EQ(Printed(), Lines{"Ad-banner is now other.pcx."});
}

TEST_F(ChatEntry, TheAdHistoryKeepsOnlyTheNewestBanners) {
    for (int ad = 0; ad < 150; ++ad)
        Receive(0x15, Dword(ad) + Dword(0) + Dword(1) + Dword(2) + Text(fmt::format("ad{}.pcx", ad)) + Text("link"));
    ASSERT_EQ(session.AdHistory.size(), 100u);
    EXPECT_EQ(session.AdHistory.front().file, "ad50.pcx");
    EXPECT_EQ(session.AdHistory.back().file, "ad149.pcx");
}

TEST_F(ChatEntry, AMessageBoxShowsItsTextCleaned) {
    Receive(0x19, Dword(0) + Text("Go\naway") + Text("Caption"));
    EXPECT_EQ(Printed(), Lines{"Message box from Battle.net: Go.away"});
}

} // namespace
} // namespace qerl::test
