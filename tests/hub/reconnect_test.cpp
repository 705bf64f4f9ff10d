#include "app/hub/reconnect.h"

#include "app/hub/connect.h"
#include "tests/support/hub_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using testing::Contains, testing::ElementsAre;
using Delays = std::vector<Ticks>;
using enum ConnectionKind;

struct Reconnecting : testing::Test, HubWorld {
    Delays FailRepeatedly(int times, bool acceptFirst = false) {
        Delays delays;
        while (times-- > 0) {
            if (acceptFirst)
                network.Last().Accept();
            network.Last().Fail(kConnectionRefused);
            delays.push_back(TimeToNextConnection());
        }
        return delays;
    }
};

TEST_F(Reconnecting, BacksOffThenGoesSilentAndStartsAfreshAfterAQuietSpell) {
    hub::OpenConnection(hub, BotNet);
    EXPECT_EQ(FailRepeatedly(9), (Delays{128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768}));
    EXPECT_THAT(Printed(), Contains("BotNet server refused connection!").Times(9));
    EXPECT_EQ(FailRepeatedly(3), Delays(3, 32768));
    EXPECT_THAT(Printed(), ElementsAre("BotNet server refused connection!",
                                       "Future attempts to connect to BotNet will be performed silently..."));
    clock.Advance(70'000);
    EXPECT_EQ(FailRepeatedly(1), Delays{128});
    EXPECT_THAT(Printed(), ElementsAre("Connecting to BotNet server 10.0.0.1..."));
}

TEST_F(Reconnecting, BacksOffFurtherFromABattleNetThatAnswersThanFromOneThatIsDown) {
    hub::OpenConnection(hub, BattleNet);
    EXPECT_EQ(FailRepeatedly(9, true), (Delays{512, 1024, 2048, 4096, 8192, 16384, 32768, 65536, 65536}));
    EXPECT_EQ(Printed().back(), "Future attempts to connect to Battle.net will be performed silently...");
    EXPECT_EQ(FailRepeatedly(2), Delays(2, 4096));
    rt.settings.UsingThirdPartyServer = true;
    random.fixed = 0.9999;
    EXPECT_EQ(FailRepeatedly(1), Delays{1999});
    EXPECT_EQ(Printed(), Lines{});
}

TEST_F(Reconnecting, GivesUpOnAConnectOrALogonThatTakesTooLong) {
    hub::OpenConnection(hub, BattleNet);
    EXPECT_EQ(TimeToNextConnection(), 15000U + 512);
    network.Last().Accept();
    EXPECT_EQ(TimeToNextConnection(), 60000U + 5000 + 1024);
    EXPECT_THAT(Printed(), Contains("Logon to Battle.net timed out!").Times(1));
}

TEST_F(Reconnecting, ReplacesALogonServiceThatNeverAnswersOrHasStopped) {
    rt.settings.BNLSAddress.host = "10.0.0.2";
    hub::OpenConnection(hub, BattleNet);
    for (const bool authorized : {false, true}) {
        network.PeerAt(6112).Accept();
        const Peer& service = network.PeerAt(9367);
        service.Accept();
        services.logonService.BNLSAuthorized = authorized;
        clock.Advance(66'000);
        EXPECT_FALSE(service.IsOpen()) << authorized;
        EXPECT_TRUE(network.PeerAt(9367).IsOpen());
    }
}

TEST_F(Reconnecting, LeavesTheLogonServiceClosedWhileInChat) {
    rt.settings.BNLSAddress.host = "10.0.0.2";
    hub::OpenConnection(hub, LogonService);
    network.Last().Accept();
    Printed();
    rt.bnet.InChat = true;
    network.Last().Close();
    EXPECT_EQ(TimeToNextConnection(), 0U);
    EXPECT_EQ(Printed(), Lines{});

    // Asked for, it comes back, although its close schedules nothing in chat.
    hub::OpenConnection(hub, LogonService);
    network.Last().Accept();
    hub::RestartConnection(hub, LogonService);
    EXPECT_GT(TimeToNextConnection(), 5000U);
}

TEST_F(Reconnecting, NoSequenceOfRequestsLeavesAConnectionWithoutAFuture) {
    const std::function<void()> steps[] = {
        [&] { network.Last().Accept(); }, [&] { hub::ReconnectSocket(hub, IRC); },
        [&] { hub::ReconnectIRC(hub); },  [&] { hub::ReconnectIRCProc(hub); },
        [&] { network.Last().Close(); },  [&] { network.Last().Fail(kConnectionReset); },
        [&] { clock.Advance(200); },
    };
    const std::size_t count = std::size(steps);
    for (std::size_t sequence = 0; sequence < count * count * count * count; ++sequence) {
        hub::OpenConnection(hub, IRC);
        for (std::size_t rest = sequence, i = 0; i < 4; ++i, rest /= count)
            if (rest % count != 0 || sockets.wsIRC.State() == SocketState::Connecting)
                steps[rest % count]();
        clock.Advance(40'000);
        ASSERT_TRUE(sockets.wsIRC.IsConnected() || sockets.wsIRC.State() == SocketState::Connecting) << sequence;
        network.Last().Fail(kConnectionReset);
    }
}

TEST_F(Reconnecting, TheMenuStartsOverWithTheShortestDelay) {
    hub::OpenConnection(hub, BattleNet);
    FailRepeatedly(9, true);
    network.Last().Accept();
    hub::ReconnectBattleNet(hub);
    network.Last().Close();
    Printed();
    EXPECT_EQ(TimeToNextConnection(), 512U);
    EXPECT_EQ(Printed(), Lines{"Connecting to 10.0.0.1..."});
}

} // namespace
} // namespace qerl::test
