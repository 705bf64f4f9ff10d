#include "app/botnet/accounts.h"
#include "app/botnet/names.h"
#include "app/botnet/setup_actions.h"
#include "app/foundation/core_database.h"
#include "tests/botnet/botnet_world.h"

namespace qerl::test {
namespace {

struct Logon : BotNetTest {
    Logon() {
        rt.settings.BotNetPassword = "hubsecret";
        rt.settings.BotNetDatabase = "main dbsecret";
        rt.settings.BotNetAccountName = "Me";
        rt.settings.BotNetAccountPassword = "mysecret";
    }
    Sent Stats(std::string_view name, std::string_view channel) const {
        return {0x02, Text(name) + Text(channel) + Dword(kEastServer) + Text(rt.settings.BotNetDatabase) + Dword(0)};
    }
    const Sent accountLogon{0x0D, Dword(0) + Text("Me") + Text("mysecret")};
};

TEST_F(Logon, EachVersionHasItsOwnOrder) {
    const Sent logon{0x01, Text("QerlBot") + Text("hubsecret")}, stats = Stats("QerlBot", "<Not logged on>");
    const Sent users{0x06, ""}, database{0x03, Dword(1)};
    const std::pair<int, Messages> cases[] = {
        {1, {logon, stats, users, database}},
        {2, {logon, stats, users, database, accountLogon}},
        {3, {logon, accountLogon, stats, users, database}},
        {4, {logon, {0x0A, Dword(1) + Dword(1)}, accountLogon, stats, users, database}},
    };
    for (const auto& [version, expected] : cases) {
        session.connection = {};
        LogOn(version);
        Receive(kBncStats, Dword(1));
        EXPECT_EQ(SentMessages(), expected) << version;
    }
    EXPECT_EQ(rt.lasting.OwnAddress, 0x0100007FU);
}

TEST_F(Logon, RefusalsAreReportedAndLeadNowhere) {
    EXPECT_EQ(Shown(kBncLogon, Dword(0) + Dword(0)), Lines{"Failed log on to BotNet!"});
    EXPECT_EQ(Shown(kBncStats, Dword(0)), Lines{"Failed to update BotNet stats!"});
    EXPECT_FALSE(rt.botnet.BotNetLoggedOn);
    EXPECT_THAT(SentMessages(), IsEmpty());
}

TEST_F(Logon, StatsFollowBattleNetAndNeverShowAKey) {
    Join();
    rt.settings.ChannelBase = rt.bnet.CurrentChannel = "Op Lab";
    rt.settings.DatabaseBase = "main";
    rt.bnet.InChat = true;
    rt.bnet.UniqueName = "Tester#2";
    SendBotNetStatsUpdate(session, StatsUpdate::Stats);
    Receive(kBncStats, Dword(1));
    EXPECT_EQ(GetBotNetUserById(core, 1), (BotNetUser{1, 0, 0, "Tester#2", "Op Lab", kEastServer, "Me", "main"}));
    EXPECT_TRUE(rt.lasting.AtBase);

    rt.bnet.InChat = false;
    rt.settings.Username = " " + std::string(56, 'a');
    SendBotNetStatsUpdate(session, StatsUpdate::Stats);
    Receive(kBncStats, Dword(1));
    EXPECT_EQ(SentMessages(), (Messages{Stats("Tester#2", "Op Lab"), Stats("ChatAPI", "<Not logged on>")}));
    EXPECT_EQ(GetBotNetUserById(core, 1)->name, "ChatAPI");
}

TEST_F(Logon, AFailedAccountLogonCreatesTheAccount) {
    LogOn(2);
    AddUser({.id = 5, .name = "MyBot"});
    SentMessages();
    EXPECT_THAT(Shown(kBncAccount, Dword(0) + Dword(0)), ElementsAre(StartsWith("BotNet account logon failed")));
    EXPECT_EQ(Shown(kBncAccount, Dword(2) + Dword(1)), Lines{"Successfully created BotNet account Me!"});
    EXPECT_EQ(Shown(kBncAccount, Dword(0) + Dword(1)), Lines{"Successfully logged on to BotNet account!"});
    EXPECT_EQ(SentMessages(), (Messages{{0x0D, Dword(2) + Text("Me") + Text("mysecret")}, accountLogon}));
    EXPECT_EQ(rt.lists.botnet.at(0).text, "Me");
    EXPECT_THAT(Shown(kBncAccount, Dword(0) + Dword(1)), ElementsAre(StartsWith("Error processing BNC_000D!")));
}

TEST_F(Logon, TheOpenDialogHoldsTheAccountStepUntilItCloses) {
    for (const int version : {2, 3, 4}) {
        session.connection = {};
        rt.OpenWindowFlags = kBotNetSetupWindow;
        LogOn(version);
        EXPECT_THAT(SentMessages(), testing::Not(testing::Contains(accountLogon)));
        rt.OpenWindowFlags = 0;
        ResumeAccountStep(session);
        ResumeAccountStep(session);
        EXPECT_EQ(SentMessages(), Messages{accountLogon}) << version;
    }
}

TEST_F(Logon, AnswersGoToTheRequestsInOrder) {
    rt.OpenWindowFlags = kBotNetSetupWindow;
    Join();
    LogonBotNetAccount(session, "First", "a");
    LogonBotNetAccount(session, "Skipped", "");
    LogonBotNetAccount(session, "Second", "b");
    Receive(kBncAccount, Dword(0) + Dword(0));
    Receive(kBncAccount, Dword(0) + Dword(1));
    EXPECT_EQ(BotNetOwnName(session), "Second");
    EXPECT_EQ(SentMessages().size(), 2U);
}

TEST_F(Logon, AServerThatNeverAnswersGetsAHundredAccountRequests) {
    rt.OpenWindowFlags = kBotNetSetupWindow;
    Join();
    for (int i = 0; i < 150; ++i)
        LogonBotNetAccount(session, "Me", "a");
    EXPECT_EQ(SentMessages().size(), 100U);
    Receive(kBncAccount, Dword(0) + Dword(1));
    LogonBotNetAccount(session, "Me", "a");
    EXPECT_EQ(SentMessages().size(), 1U) << "an answer makes room";
}

TEST_F(Logon, TheDialogsActionsAreSentAndNoPasswordIsTraced) {
    const SetupFields fields{"other", "newsecret", "You", "yoursecret"};
    PerformSetupAction(session, SetupAction::LogonAccount, fields);
    EXPECT_EQ(Printed(), Lines{"You must be connected to the BotNet to perform this action!"});
    rt.NetworkMonitorOpen = true;
    Join();
    for (int action = 0; action < 7; ++action)
        PerformSetupAction(session, SetupAction(action), fields);
    EXPECT_EQ(SentMessages(), (Messages{{0x0D, Dword(0) + Text("You") + Text("yoursecret")},
                                        {0x0D, Dword(2) + Text("You") + Text("yoursecret")},
                                        {0x0D, Dword(1) + Text("You") + Text("mysecret") + Text("yoursecret")},
                                        Stats("QerlBot", "<Not logged on>"),
                                        {0x03, Dword(1)},
                                        {0x09, Dword(0) + Text("newsecret")},
                                        {0x09, Dword(1) + Text("newsecret")},
                                        {0x09, Dword(2) + Text("newsecret")}}));
    EXPECT_EQ(rt.settings.BotNetDatabase, "other newsecret");
    // Every password has a "c", and nothing else that was sent has.
    EXPECT_THAT(display.monitor.text,
                testing::AllOf(testing::HasSubstr("SENT C->S BNC_0009"), testing::Not(testing::HasSubstr(" 63 "))));
}

TEST_F(Logon, MovingOnAnOlderServerDropsTheOldEntries) {
    Join(3);
    Receive(kBncDatabase, Dword(2) + Text("bob") + Text("Z"));
    PerformSetupAction(session, SetupAction::MoveToDatabase, {"other", "pw"});
    Receive(kBncStats, Dword(1));
    EXPECT_EQ(IdsOf(SentMessages()), (std::vector{0x02, 0x03}));
    EXPECT_EQ(GetDatabaseFlags(core, "bob"), 0U);
    EXPECT_EQ(rt.lasting.BotNetOwnDatabase, "other");
}

TEST_F(Logon, MovingOnANewerServerDropsThemWithoutWaitingForItsMark) {
    Join(4);
    Receive(kBncDatabase, Dword(2) + Dword(0) + Dword(0) + Text("bob") + Text("Z") + Text(""));
    ASSERT_NE(GetDatabaseFlags(core, "bob"), 0U);
    PerformSetupAction(session, SetupAction::MoveToDatabase, {"other", "pw"});
    EXPECT_EQ(GetDatabaseFlags(core, "bob"), 0U);
}

TEST_F(Logon, ClosingForgetsTheUsersAndKeepsTheDatabase) {
    Join(3);
    Receive(kBncDatabase, Dword(2) + Text("bob") + Text("Z"));
    CloseBotNetConnection(session);
    EXPECT_FALSE(rt.botnet.BotNetLoggedOn || socket.IsConnected() || GetBotNetUserById(core, 1));
    EXPECT_THAT(rt.lists.botnet, IsEmpty());
    EXPECT_EQ(plugins.told.back(), "connect 3 0");
    EXPECT_NE(GetDatabaseFlags(core, "bob"), 0U);
    EXPECT_EQ(session.BotNetDatabaseCount, 1);
}

} // namespace
} // namespace qerl::test
