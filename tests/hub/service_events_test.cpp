#include "app/hub/connect.h"
#include "app/services/game/connection.h"
#include "tests/support/hub_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using testing::ElementsAre;

struct ServiceEvents : testing::Test, HubWorld {
    Peer& OpenBattleNet() {
        rt.settings.Product = kD2DV;
        hub::OpenConnection(hub, ConnectionKind::BattleNet);
        Peer& server = network.Last();
        server.Accept();
        server.TakeReceived();
        return server;
    }

    Peer& OpenRealm() {
        bncs.connection.replies.realm.MCPServer = "10.0.0.3";
        bncs.connection.replies.realm.MCPPort = 6113;
        hub::ConnectRealm(hub);
        return network.Last();
    }

    Peer& OpenGame() {
        services::ConnectToGame(services, "10.0.0.4", 1, 2);
        Printed();
        return network.Last();
    }
};

TEST_F(ServiceEvents, TheRealmIsLoggedOnToAgainOnceWhateverStateItWasIn) {
    Peer& server = OpenBattleNet();
    const auto sent = [&] { return IdsOf(CutMessages(server.TakeReceived())); };
    hub::ReconnectRealm(hub);
    EXPECT_THAT(sent(), ElementsAre(bncs::kSidRealmLogon));

    const Peer& unanswered = OpenRealm();
    hub::ReconnectRealm(hub);
    EXPECT_FALSE(unanswered.IsOpen());
    EXPECT_THAT(sent(), ElementsAre(bncs::kSidRealmLogon));

    OpenRealm().Accept();
    hub::ReconnectRealm(hub);
    hub::ReconnectRealm(hub);
    EXPECT_THAT(sent(), ElementsAre());
    network.Last().Close();
    EXPECT_THAT(sent(), ElementsAre(bncs::kSidRealmLogon));

    OpenRealm().Accept();
    network.Last().Close();
    EXPECT_EQ(Printed().back(), "Connection to MCP lost!");
    EXPECT_THAT(sent(), ElementsAre());
}

TEST_F(ServiceEvents, AGameServerErrorIsOnlyADisconnectOnceInTheGame) {
    OpenGame().Fail(kConnectionRefused);
    EXPECT_EQ(Printed(), Lines{"D2GS refused connection!"});
    EXPECT_FALSE(services.game.GameJoinPending);

    for (const bool reset : {true, false}) {
        const Peer& server = OpenGame();
        server.Accept();
        services.game.OwnUnitId = 7;
        reset ? server.Fail(kConnectionReset) : server.Close();
        EXPECT_EQ(Printed(), (Lines{"Connected to D2GS!", "Disconnected from D2GS!"}));
        EXPECT_EQ(services.game.OwnUnitId, 0U);
    }
}

} // namespace
} // namespace qerl::test
