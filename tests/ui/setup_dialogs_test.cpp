#include "app/bncs/logon/completion.h"
#include "app/botnet/accounts.h"
#include "app/profile/settings.h"
#include "tests/ui/dialogs_world.h"

#include <QLineEdit>

namespace qerl::test {
namespace {

using bncs::LogonStep;

constexpr auto kOK = "cmdClose0";
constexpr auto kCancel = "cmdClose1";

QString Row(int number) {
    return QString("ConfigurationSetting%1").arg(number);
}

struct SetupDialogs : DialogsWorld {
    SetupDialogs() { profile::LoadSettings(app.profile); }

    void OpenBattleNet() {
        dialogs.ShowBattleNetSetup();
        Use("frmConfiguration");
    }
    void OpenBotNet() {
        dialogs.ShowBotNetSetup();
        Use("frmBotNetConfiguration");
    }
    void Perform(int action) {
        Choose("cboOptions", action);
        Click("cmdPerform");
    }
    const ProfileSettings& Stored() {
        profile::LoadSettings(app.profile);
        return rt.settings;
    }
};

TEST_F(SetupDialogs, EnterStoresTheBattleNetRowsAndCancelDoesNot) {
    OpenBattleNet();
    Type(Row(0), "Nobody");
    Click(kCancel);
    EXPECT_EQ(rt.settings.Username, "");
    EXPECT_EQ(rt.OpenWindowFlags, 0u);

    OpenBattleNet();
    EXPECT_EQ(rt.OpenWindowFlags, kBattleNetSetupWindow);
    Type(Row(0), " Alice Smith");
    Type(Row(1), "two words");
    Type(Row(3), "a.test, ,b.test");
    Choose("cboProduct", kW3XP - 1);
    Click("chkConfigurationSetting4");
    Type(Row(5), "Op Lab\n");
    EXPECT_TRUE(Windows("frmConfiguration").isEmpty());
    const ProfileSettings& stored = Stored();
    EXPECT_EQ(std::tie(stored.Username, stored.Password, stored.Server.host, stored.HomeChannel),
              std::tuple("Alice", "two words", "a.test,b.test", "Op Lab"));
    EXPECT_EQ(stored.Product, kW3XP);
    EXPECT_TRUE(stored.StayHome);
    EXPECT_TRUE(network.peers.empty());
}

TEST_F(SetupDialogs, ABadPortStoresNothingAndKeepsTheDialogOpen) {
    OpenBattleNet();
    Type(Row(0), "Alice");
    for (const char* server : {"host:", "host:0", "host:65536", "host:6x"}) {
        Type(Row(3), server);
        Click(kOK);
        ASSERT_TRUE(dialog->isVisible()) << server;
        EXPECT_TRUE(LastChatLine().startsWith("Warning: Error closing configuration ("));
        EXPECT_EQ(rt.settings.Username, "");
    }
    Type(Row(3), "host:65535\n");
    EXPECT_EQ(Stored().Server.port, 65535);

    OpenBattleNet();
    EXPECT_EQ(TextOf(Row(3)), "host:65535");
    Type(Row(3), "host\n");
    EXPECT_EQ(Stored().Server.port, 6112);
}

TEST_F(SetupDialogs, SecretsAreMaskedUntilAskedFor) {
    rt.settings.Username = std::string(56, 'a');
    rt.settings.Password = "secret";
    OpenBattleNet();
    EXPECT_EQ(Find<QLineEdit>(Row(0)).displayText(), QString(56, '*'));
    for (const char* shown : {"******", "secret", "******"}) {
        EXPECT_EQ(Find<QLineEdit>(Row(1)).displayText(), shown);
        Click("cmdUnmask1");
    }
    OpenBotNet();
    for (int row = 0; row <= 6; ++row)
        EXPECT_EQ(Find<QLineEdit>(Row(row)).echoMode() == QLineEdit::Password, row % 2 == 1) << row;
}

TEST_F(SetupDialogs, OnlySwitchingUdpBackOnBindsItsSocket) {
    rt.settings.DisableUDP = true;
    for (const bool toggled : {true, false, true}) {
        OpenBattleNet();
        if (toggled)
            Click("chkConfigurationSetting9");
        Click(kOK);
        ASSERT_EQ(network.peers.size(), 1u);
        EXPECT_TRUE(network.Last().IsOpen());
    }
}

TEST_F(SetupDialogs, EachBattleNetActionNeedsItsStateAndUsesWhatIsTyped) {
    Peer& server = Connect(app.sockets.wsBNCS);
    rt.settings.Email = "old@test";
    OpenBattleNet();
    EXPECT_FALSE(Find("cmdPerform").isEnabled());
    Type(Row(0), "Alice");
    Type(Row(1), "secret");
    Type(Row(2), "new@test");
    const struct {
        LogonStep needed;
        int id;
        std::string ending;
    } actions[] = {
        {LogonStep::LogonPending, 0x3A, Text("Alice")},
        {LogonStep::LogonPending, 0x3D, Text("Alice")},
        {LogonStep::LogonPending, 0x31, Text("Alice")},
        {LogonStep::EmailPending, 0x59, Text("new@test")},
        {LogonStep::EmailPending, 0x5B, Text("Alice") + Text("old@test") + Text("new@test")},
        {LogonStep::EmailPending, 0x5A, Text("Alice") + Text("new@test")},
    };
    for (int position = 0; const auto& [needed, id, ending] : actions) {
        app.bncs.connection.logon.BNCSLogonState = LogonStep::None;
        Perform(position);
        EXPECT_TRUE(LastChatLine().endsWith(position < 3 ? "in logon pending state!" : "register pending state!"));
        app.bncs.connection.logon.BNCSLogonState = needed;
        Perform(position++);
        const std::vector<Sent> sent = CutMessages(server.TakeReceived());
        ASSERT_EQ(IdsOf(sent), std::vector{id});
        EXPECT_TRUE(sent[0].body.ends_with(ending)) << id;
    }
    EXPECT_EQ(rt.settings.Username, "");
}

TEST_F(SetupDialogs, TheActionListFlashesForAHeldLogonUntilItIsUsed) {
    OpenBattleNet();
    const auto litTicks = [this] {
        int lit = 0;
        for (int tick = 0; tick < 6; ++tick) {
            clock.Advance(400);
            lit += Find("cboOptions").palette().color(QPalette::Button) != Qt::black;
        }
        return lit;
    };
    EXPECT_EQ(litTicks(), 0);
    bncs::BeginAccountLogon(app.bncs);
    EXPECT_EQ(litTicks(), 2);
    Find("cboOptions").setFocus();
    EXPECT_EQ(litTicks(), 0);
}

TEST_F(SetupDialogs, TheBotNetDatabaseSurvivesWithOrWithoutItsPassword) {
    for (const auto& [before, after] : {std::pair{"Den", "Den "}, {"Den key", "Den key"}}) {
        rt.settings.BotNetDatabase = before;
        OpenBotNet();
        EXPECT_EQ(TextOf(Row(2)), "Den");
        Click(kOK);
        EXPECT_EQ(Stored().BotNetDatabase, after);
    }
}

TEST_F(SetupDialogs, BotNetActionsUseWhatIsTypedAndClosingTakesTheHeldStep) {
    Peer& server = Connect(app.sockets.wsBotNet);
    rt.botnet.BotNetLoggedOn = true;
    rt.settings.BotNetAccountPassword = "old";
    OpenBotNet();
    Type(Row(2), "Den");
    Type(Row(3), "key");
    Type(Row(4), "Alice");
    Type(Row(5), "secret");
    const std::string credentials = Text("Alice") + Text("secret");
    const std::pair<int, std::string> actions[] = {
        {0x0D, Dword(0) + credentials},
        {0x0D, Dword(2) + credentials},
        {0x0D, Dword(1) + Text("Alice") + Text("old") + Text("secret")},
        {0x02, Text("Den key") + Dword(0)},
        {0x09, Dword(0) + Text("key")},
        {0x09, Dword(1) + Text("key")},
        {0x09, Dword(2) + Text("key")},
    };
    for (int position = 0; const auto& [id, ending] : actions) {
        Perform(position++);
        const std::vector<Sent> sent = CutMessages(server.TakeReceived());
        ASSERT_EQ(IdsOf(sent), std::vector{id}) << position;
        EXPECT_TRUE(sent[0].body.ends_with(ending)) << position;
    }
    botnet::BeginAccountStep(app.botnet);
    EXPECT_EQ(server.TakeReceived(), "");
    Click(kOK);
    EXPECT_EQ(CutMessages(server.TakeReceived()), (std::vector<Sent>{{0x0D, Dword(0) + credentials}}));
}

TEST_F(SetupDialogs, IrcRowsKeepOneWordAndTheAutosendItsLines) {
    dialogs.ShowIRCSetup();
    Use("frmIRCConfiguration");
    Type(Row(0), "irc.test:6697");
    Type(Row(5), "#a,#b, #c");
    Type("txtAutosend", "one\ntwo");
    ASSERT_TRUE(dialog->isVisible());
    Click(kOK);
    const ProfileSettings& stored = Stored();
    EXPECT_EQ(std::tie(stored.IRCServer.host, stored.IRCServer.port, stored.IRCChannels, stored.IRCAutosend),
              std::tuple("irc.test", 6697, "#a,#b,", "one\r\ntwo"));

    dialogs.ShowIRCSetup();
    Use("frmIRCConfiguration");
    Click(kOK);
    EXPECT_EQ(Stored().IRCAutosend, "one\r\ntwo");
}

} // namespace
} // namespace qerl::test
