#include "app/hub/watchdog.h"

#include "app/foundation/files.h"
#include "app/hub/connect.h"
#include "tests/support/hub_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using testing::Contains, testing::ElementsAre;
using enum ConnectionKind;

constexpr Ticks kMinute = 60'000;

struct Watchdog : testing::Test, HubWorld {
    Peer& Open(ConnectionKind kind) {
        hub::OpenConnection(hub, kind);
        Peer& peer = network.Last();
        peer.Accept();
        return peer;
    }

    void EnterChat(Peer& server, const std::string& channel) {
        rt.timers.StopTimer(TimerId::LogonTimeout);
        rt.bnet.InChat = true;
        rt.bnet.UniqueName = "Me";
        rt.bnet.CurrentChannel = channel;
        rt.links[BattleNet].OnlineSince = rt.links[BattleNet].LastReceiveTime = clock.Now();
        server.TakeReceived();
        Printed();
    }

    /// One run of the watchdog, a while later and just after the server has been heard.
    std::vector<Sent> RunAfter(Ticks wait, Peer& server) {
        clock.Advance(wait);
        server.Send(BncsMessage(0));
        hub::KeepAliveProc(hub);
        return CutMessages(server.TakeReceived());
    }
};

TEST_F(Watchdog, EndsEachConnectionAtItsOwnLimitOfSilence) {
    const std::tuple<ConnectionKind, int, Ticks, std::string> cases[] = {
        {BattleNet, kSTAR, 4 * kMinute, "Battle.net"},
        {BattleNet, kCHAT, 8 * kMinute, "Battle.net"},
        {BotNet, kSTAR, 10 * kMinute, "BotNet"},
        {IRC, kSTAR, 10 * kMinute, "IRC"},
    };
    for (const auto& [kind, product, limit, name] : cases) {
        rt.settings.Product = product;
        Peer& peer = Open(kind);
        if (kind == BattleNet)
            EnterChat(peer, "Home");
        clock.Advance(limit);
        hub::KeepAliveProc(hub);
        EXPECT_FALSE(peer.shutDown) << name;
        clock.Advance(1);
        hub::KeepAliveProc(hub);
        EXPECT_EQ(Printed().back(), "Connection to " + name + " timed out!");
        EXPECT_NE(TimeToNextConnection(), 0U) << name;
        network.Last().Fail(kConnectionRefused);
        rt.timers.StopAll();
    }
}

TEST_F(Watchdog, RunsByItselfAndPingsIRC) {
    hub::StartWatchdog(hub);
    Peer& server = Open(IRC);
    rt.irc.IRCRegistered = true;
    rt.irc.IRCServerName = "irc.test";
    server.TakeReceived();
    clock.Advance(30'000 + 83'500);
    EXPECT_EQ(server.TakeReceived(), "PING :irc.test\r\n");
    clock.Advance(3 * 83'500);
    EXPECT_EQ(ports.historySaves, 1);
    clock.Advance(3 * 83'500 - 20'000);
    EXPECT_EQ(ports.historySaves, 1);
}

TEST_F(Watchdog, KeepsAnAuthorizedLogonServiceAliveUntilChatIsEntered) {
    rt.settings.BNLSAddress.host = "10.0.0.2";
    hub::StartWatchdog(hub);
    Peer& service = Open(LogonService);
    service.TakeReceived();
    for (const auto& [authorized, inChat] : {std::pair(false, false), {true, false}, {true, true}}) {
        services.logonService.BNLSAuthorized = authorized;
        rt.bnet.InChat = inChat;
        clock.Advance(30'000);
        EXPECT_EQ(service.TakeReceived(), authorized && !inChat ? ShortMessage(0) : "");
    }
}

TEST_F(Watchdog, KeepsBotNetAliveOnEveryFourthRunAndEndsItsSilentPhase) {
    Peer& server = Open(BotNet);
    server.TakeReceived();
    rt.botnet.BotNetLoggedOn = rt.links[BotNet].silent = true;
    rt.links[BotNet].OnlineSince = clock.Now();
    for (int run = 1; run <= 8; ++run) {
        clock.Advance(kMinute);
        hub::KeepAliveProc(hub);
        EXPECT_EQ(server.TakeReceived(), run % 4 == 0 ? BotNetMessage(0) : "") << run;
        EXPECT_EQ(rt.links[BotNet].silent, run <= 5) << run;
    }
}

TEST_F(Watchdog, GivesBattleNetSomethingToAnswer) {
    Peer& server = Open(BattleNet);
    EnterChat(server, "The Void");
    EXPECT_THAT(IdsOf(RunAfter(1, server)), ElementsAre(bncs::kSidFileTime));
    rt.settings.StayHome = true;
    rt.settings.HomeChannel = "Home";
    EXPECT_THAT(RunAfter(1, server), ElementsAre(Sent{bncs::kSidJoinChannel, Dword(2) + Text("Home")}));
    rt.bnet.CurrentChannel = "Elsewhere";
    rt.links[BattleNet].reconnectAttempts = 3;
    EXPECT_THAT(RunAfter(7 * kMinute, server), Contains(Sent{bncs::kSidChatLine, Text("/unignore Me")}));
    EXPECT_EQ(rt.links[BattleNet].reconnectAttempts, 0);
}

TEST_F(Watchdog, LeavesAMutedServerTwiceAtMost) {
    rt.settings.Server.host = "10.0.0.1,10.0.0.2,10.0.0.3,10.0.0.4";
    bncs.channels.VoidAtLogon = true;
    for (const bool leaves : {true, true, false}) {
        Peer& server = Open(BattleNet);
        EnterChat(server, "The Void");
        RunAfter(3 * kMinute, server);
        EXPECT_EQ(Printed(), leaves ? Lines{"This connection appears to be muted!"} : Lines{});
        EXPECT_EQ(server.shutDown, leaves);
        server.Close();
    }
}

TEST_F(Watchdog, RecordsASocksProxyThatHasHeldUpOnce) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {hub::kSocks4, Hex("00 5a 00 00 00 00 00 00"), "4:10.9.9.9:99\r\n"},
        {hub::kSocks5, Hex("05 00  05 00 00 01 0a 00 00 01 17 e0"), "5:10.9.9.9:99\r\n"},
        {hub::kHttpProxy, "HTTP/1.1 200 OK\r\n\r\n", ""},
    };
    rt.settings.UseSOCKS = true;
    rt.settings.SOCKS = "10.9.9.9:99";
    rt.settings.ScanSOCKSDelta = 1;
    std::string records;
    for (const auto& [method, accepted, record] : cases) {
        rt.settings.SOCKSMethod = method;
        Peer& proxy = Open(BattleNet);
        proxy.Send(accepted);
        EnterChat(proxy, "The Void");
        for (const Ticks wait : {59 * kMinute, 2 * kMinute, kMinute})
            RunAfter(wait, proxy);
        EXPECT_EQ(Printed(), record.empty() ? Lines{} : Lines{"Saving SOCKS record..."}) << method;
        records += record;
        EXPECT_EQ(ReadFile(folder.path + "SOCKS.txt").value_or(""), records) << method;
        proxy.Close();
    }
}

} // namespace
} // namespace qerl::test
