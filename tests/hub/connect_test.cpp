#include "app/hub/connect.h"

#include "tests/support/hub_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsSupersetOf;
using enum ConnectionKind;

struct Connecting : testing::Test, HubWorld {
    Peer& OpenBattleNet() {
        hub::OpenConnection(hub, BattleNet);
        return network.Last();
    }

    void UseProxies(const std::string& list, int method) {
        rt.settings.UseSOCKS = true;
        rt.settings.SOCKS = list;
        rt.settings.SOCKSMethod = method;
    }

    const std::string granted = Hex("00 5a 00 00 00 00 00 00");
};

TEST_F(Connecting, OpensWhatTheProfileAsksFor) {
    rt.settings.BNLSAddress.host = "10.0.0.2";
    rt.settings.BotNetServer.host = "none,10.0.0.1";
    rt.settings.IRCServer = {"10.0.0.3 , 10.0.0.4", 7000};
    rt.settings.BindIP = "127.0.0.2";
    hub::Init(hub);
    EXPECT_EQ(Printed(), Lines{"Connecting to IRC network 10.0.0.3:7000..."});
    EXPECT_EQ(network.Last().bound.address, "127.0.0.2");

    rt.settings.ConnectToBattleNet = true;
    hub::Init(hub);
    EXPECT_EQ(Printed(), (Lines{"Connecting to 10.0.0.1...", "Connecting to BNLS (10.0.0.2:9367)..."}));
    EXPECT_EQ(network.peers.size(), 3U);
}

TEST_F(Connecting, SettlesTheProductAndTheKindOfLogon) {
    const std::tuple<int, double, int> draws[] = {{0, 0.99, kW2BN}, {1, 0.99, kSSHR}, {3, 0.99, kCHAT}, {4, 0, kCHAT}};
    rt.settings.Product = kW2BN;
    rt.settings.Username = " " + std::string(56, 'a');
    for (const auto& [mode, draw, product] : draws) {
        rt.settings.RandomProduct = mode;
        random.fixed = draw;
        Peer& server = OpenBattleNet();
        server.Accept();
        EXPECT_EQ(rt.lasting.ProductIndex, product);
        EXPECT_EQ(server.received[0], product == kCHAT ? '\3' : '\1');
        EXPECT_TRUE(rt.bnet.UsingClassicChatApi);
        server.Close();
    }
}

TEST_F(Connecting, StartsTheProtocolOnlyOnceTheProxyHasAccepted) {
    UseProxies("10.9.9.9", hub::kSocks4);
    Peer& proxy = OpenBattleNet();
    EXPECT_EQ(proxy.address, (Endpoint{"10.9.9.9", 1080}));
    proxy.Accept();
    EXPECT_EQ(proxy.TakeReceived(), Hex("04 01 17 e0 0a 00 00 01") + Text("QerlBot"));
    proxy.Send(granted + BncsMessage(0x25, Dword(7)));
    EXPECT_THAT(CutMessages(proxy.received.substr(1)), Contains(Sent{0x25, Dword(7)}));
    EXPECT_FALSE(rt.timers.IsRunning(TimerId::ConnectTimeout));
    EXPECT_EQ(Printed(), (Lines{"Connecting to 10.0.0.1...", "Using SOCKS 10.9.9.9", "Connected to SOCKS server!",
                                "SOCKS4 accepted connection!"}));

    bncs.connection.replies.realm = {.MCPServer = "10.0.0.7", .MCPPort = 6113};
    hub::ConnectRealm(hub);
    Peer& realm = network.Last();
    EXPECT_EQ(realm.address, proxy.address);
    realm.Accept();
    EXPECT_EQ(realm.TakeReceived(), Hex("04 01 17 e1 0a 00 00 07") + Text("QerlBot"));
    realm.Send(granted);
    EXPECT_EQ(Printed(), (Lines{"SOCKS4 accepted connection!", "Connected to MCP!"}));
}

TEST_F(Connecting, TriesSocks4OnceOnAProxyThatHangsUpOnSocks5) {
    UseProxies("10.9.9.1,10.9.9.2", hub::kSocks5);
    Lines attempts;
    for (OpenBattleNet(); attempts.size() < 3;) {
        Peer& proxy = network.Last();
        proxy.Accept();
        attempts.push_back(fmt::format("{} {:d}", proxy.address.address, proxy.received[0]));
        proxy.Close();
        EXPECT_EQ(TimeToNextConnection(), 4096U);
    }
    EXPECT_EQ(attempts, (Lines{"10.9.9.1 5", "10.9.9.1 4", "10.9.9.2 5"}));
    EXPECT_THAT(Printed(),
                IsSupersetOf({"SOCKS method 5 failed, trying method 4...", "Disconnected from SOCKS server!"}));
}

TEST_F(Connecting, GoesOnToTheNextProxyAfterOneThatNeverAnswers) {
    UseProxies("10.9.9.1,10.9.9.2", hub::kSocks5);
    OpenBattleNet().Accept();
    EXPECT_EQ(TimeToNextConnection(), 15000U + 5000 + 4096);
    network.Last().Accept();
    EXPECT_EQ(network.Last().address.address, "10.9.9.2");
    EXPECT_EQ(network.Last().received, Hex("05 01 00"));
}

TEST_F(Connecting, GoesDirectPastAnInvalidProxy) {
    for (const std::string host : {"proxy.test", "1.2.3.256"}) {
        UseProxies(host + ":1080", hub::kSocks5);
        const Peer& server = OpenBattleNet();
        EXPECT_EQ(server.address, (Endpoint{"10.0.0.1", 6112}));
        EXPECT_THAT(Printed(), Contains("Invalid SOCKS address specified (" + host + ")!"));
        server.Fail(kConnectionRefused);
    }
}

TEST_F(Connecting, LogsOnWithAHashedNameAndLeavesTheProfileAlone) {
    UseProxies("10.9.9.9", hub::kSocks4);
    rt.settings.HashedUsername = 1;
    rt.settings.Product = kCHAT;
    Peer& proxy = OpenBattleNet();
    proxy.Accept();
    proxy.TakeReceived();
    proxy.Send(granted);
    EXPECT_THAT(proxy.received, testing::ContainsRegex("[0-9a-f]{12}\r\n"));
    EXPECT_EQ(rt.settings.Username, "Me");
}

TEST_F(Connecting, SkipsAStrangeMessageAloneUnlessTheFramingIsLost) {
    Peer& server = OpenBattleNet();
    server.Accept();
    server.TakeReceived();
    const std::string strange = BncsMessage(0xEE, "?");
    server.Send(strange + BncsMessage(0x25, Dword(1)) + strange + "garbage");
    server.Send(BncsMessage(0x25, Dword(2)));
    EXPECT_THAT(CutMessages(server.received), ElementsAre(Sent{0x25, Dword(1)}, Sent{0x25, Dword(2)}));
}

TEST_F(Connecting, NamesTheErrorThatEndsAConnection) {
    const std::pair<SocketError, std::string> cases[] = {
        {kConnectionAborted, "Connection to IRC network aborted!"},
        {kConnectionTimedOut, "Connection to IRC network timed out!"},
        {kConnectionRefused, "IRC network refused connection!"},
        {kHostNotFound, "Error 11001 connecting to IRC network!"},
    };
    for (const auto& [error, line] : cases) {
        hub::OpenConnection(hub, IRC);
        network.Last().Fail(error);
        EXPECT_THAT(Printed(), ElementsAre(HasSubstr("Connecting"), line));
    }
}

} // namespace
} // namespace qerl::test
