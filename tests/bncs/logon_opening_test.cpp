#include "app/bncs/logon/completion.h"
#include "app/bncs/logon/connection.h"
#include "app/bncs/logon/message_builder.h"
#include "app/foundation/connect_status.h"
#include "tests/bncs/logon_world.h"

namespace qerl::test {
namespace {

using namespace bncs;

struct LogonOpening : LogonWorld {
    Messages Open(int product) {
        rt.lasting.ProductIndex = product;
        StartProtocol(session);
        const std::string bytes = server.TakeReceived();
        EXPECT_EQ(bytes[0], '\x01');
        return CutMessages(bytes.substr(1));
    }

    void Challenge(int logonType, std::string_view signature = {}) {
        Receive(0x50, Dword(logonType) + Dword(0x11) + Dword(0x22) + Dword(1) + Dword(2) + Text("a.mpq") + Text("A=1") +
                          std::string(signature));
    }
};

TEST_F(LogonOpening, TheHeaderNamesProductZoneAndCountry) {
    clock.utcOffset = 7200;
    EXPECT_EQ(Open(kW3XP), (Messages{{0x50, Dword(0) + "68XIPX3W" + Dword(29) + "SUne" + Hex("7f000001 88ffffff") +
                                                Dword(1033) + Dword(1033) + Text("USA") + Text("United States")}}));
    EXPECT_EQ(rt.lasting.TimeZoneBias, -120);
}

TEST_F(LogonOpening, OldProductsUseTheLegacyOpening) {
    rt.settings.CheatLatencyCheck = true;
    for (const int product : {kW2BN, kJSTR, kDRTL, kDSHR, kSSHR})
        EXPECT_EQ(IdsOf(Open(product)), (Ids{0x1E, 0x12, 0x25}));

    rt.settings.RandomDiabloStatstring = true;
    random.fixed = 4.5 / 7;
    const Messages sent = Open(kDRTL);
    EXPECT_EQ(sent[0].body, Dword(1) + std::string(18, '\0'));
    EXPECT_EQ(sent[1].body.substr(16), Dword(0) + Dword(1031) + Dword(1031) + Dword(1031) + Text("Bot") +
                                           Text("QerlBot") + Text("DEU") + Text("Germany"));
    EXPECT_EQ(logon.RandomCountryName, "Germany");
}

TEST_F(LogonOpening, TheFirstChallengeSendsTheProbeWhoseAnswerLogsOn) {
    rt.links[ConnectionKind::BattleNet].silent = true;
    AddConnectStatus(rt, ConnectionKind::BattleNet, kGreen, "Connected");
    Challenge(2, "signed");
    EXPECT_EQ(Printed(), (Lines{"Connected", "Logon protocol set to NLS v1.01."}));
    EXPECT_EQ(SentIds(), (Ids{0x2D, 0x33}));
    EXPECT_EQ(logon.ServerSignature, "signed");
    EXPECT_EQ(ports.calls, Lines{"VerifyServerSignature"});

    Receive(0x28, Dword(5));
    EXPECT_EQ(SentIds(), Ids{});
    ReceiveFileTime("icons_STAR.bni");
    EXPECT_EQ(SentIds(), Ids{0x53});
}

TEST_F(LogonOpening, ForcingTheOldProtocolAndAMissingSignatureCountAgainstTheServer) {
    rt.settings.ForceOldLogonProtocol = true;
    Challenge(2);
    EXPECT_EQ(Printed(), (Lines{"Logon protocol set to X-SHA1 v1.00.", "Server did not send a validation signature!"}));
    EXPECT_EQ(logon.UnofficialServerScore, 2);
}

TEST_F(LogonOpening, AThirdPartyServerIsLoggedOnToAtOnceAndOnlyOnce) {
    rt.bnet.UsingThirdPartyServer = true;
    Receive(0x1D, Dword(0x22) + Dword(0x11));
    EXPECT_EQ(SentIds(), (Ids{0x2D, 0x33, 0x3A}));
    EXPECT_EQ(std::pair(logon.UDPValue, logon.ServerToken), std::pair(0x22u, 0x11u));
    ReceiveFileTime("icons_STAR.bni");
    ResumeLogon(session);
    EXPECT_EQ(SentIds(), Ids{});
}

TEST_F(LogonOpening, TheLogonWaitsForTheSetupDialog) {
    rt.OpenWindowFlags = kBattleNetSetupWindow;
    Challenge(0);
    Forget();
    ReceiveFileTime("icons_STAR.bni");
    EXPECT_EQ(SentIds(), Ids{});
    EXPECT_EQ(ports.calls.back(), "FlashSetupDialog");
    rt.OpenWindowFlags = 0;
    ResumeLogon(session);
    EXPECT_EQ(SentIds(), Ids{0x3A});
}

TEST_F(LogonOpening, BuildsTheShortMessages) {
    rt.lasting.ProductIndex = kD2XP;
    rt.settings.FakeProduct = "W3XP";
    logon.PasswordHash = "proof";
    for (const int id : {0x53, 0x0E, -1, 0x105, 0x05, 0x0A, 0x0B, 0x0C, 0x14, 0x45, 0x58})
        BuildBNCSMessage(session, id);
    JoinChannel(session, "a\r\nb");
    EXPECT_EQ(SentMessages(), (Messages{{0x05, std::string(18, '\0')},
                                        {0x0A, Text("Alice") + Text("")},
                                        {0x0B, "PX3W"},
                                        {0x0C, Dword(1) + Text("Diablo II")},
                                        {0x14, "tenb"},
                                        {0x45, Word(6112)},
                                        {0x58, "proof"},
                                        {0x0C, Dword(2) + Text("a..b")}}));
}

TEST_F(LogonOpening, MasksOnlyADottedAddress) {
    EXPECT_EQ(GetServerIP(session, true), "127.0.0.*");
    session.connection.ProxyInUse = true;
    session.connection.proxiedServer = "chat.example.org";
    EXPECT_EQ(GetServerIP(session, true), "chat.example.org");
}

TEST_F(LogonOpening, ClosingForgetsTheConnectionButNotTheChannel) {
    Receive(0x0A, Text("Alice"));
    logon.PasswordHash = "proof";
    logon.PendingNewPassword = "new";
    session.connection.send.SendQueue = {"unsent"};
    session.channels.LastChannel = "Lab";
    CloseBNCSConnection(session);
    EXPECT_TRUE(server.shutDown);
    EXPECT_FALSE(rt.bnet.InChat || logon.PendingNewPassword || rt.timers.IsRunning(TimerId::IdleCounter) ||
                 rt.timers.IsRunning(TimerId::HomeChannel));
    EXPECT_TRUE(logon.PasswordHash.empty() && session.connection.send.SendQueue.empty());
    EXPECT_EQ(session.channels.LastChannel, "Lab");
    EXPECT_EQ(plugins.told.back(), "connect 0 0");
    CloseBNCSConnection(session);
    EXPECT_EQ(ports.calls, Lines{"SendBotNetStatsUpdate"}) << "only when chat was left";
}

} // namespace
} // namespace qerl::test
