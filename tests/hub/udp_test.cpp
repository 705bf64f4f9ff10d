#include "app/hub/udp.h"

#include "app/hub/connect.h"
#include "tests/support/hub_world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct Udp : testing::Test, HubWorld {
    Peer& Start() {
        hub::OpenConnection(hub, ConnectionKind::BattleNet);
        network.Last().Accept();
        hub::StartUDP(hub);
        EXPECT_EQ(Printed().back(), "UDP communication subsystem online.");
        return network.Last();
    }

    const Endpoint server{"10.0.0.1", 6112};
    const Endpoint stranger{"10.5.5.5", 99};
};

TEST_F(Udp, ReportsAFailedBindAndStaysOffWhenDisabled) {
    rt.settings.DisableUDP = true;
    hub::StartUDP(hub);
    hub::SendUDPDatagram(hub, "10.5.5.5", 99, false);
    EXPECT_TRUE(network.peers.empty());

    rt.settings.DisableUDP = false;
    rt.settings.UDPPort = 6112;
    network.bindResult = kAddressInUse;
    hub::StartUDP(hub);
    EXPECT_EQ(Printed(), Lines{"Could not bind UDP port 6112: Address already in use."});
}

TEST_F(Udp, TakesATokenOnlyFromTheServerAndIgnoresShortDatagrams) {
    const Peer& udp = Start();
    udp.SendFrom(stranger, Dword(5) + Dword(1));
    for (const std::string& tooShort : {"ab"s, Dword(5) + "abc", Dword(3)})
        udp.SendFrom(server, tooShort);
    EXPECT_EQ(rt.bnet.UDPToken, 0U);
    udp.SendFrom(server, Dword(5) + Dword(77) + "more");
    EXPECT_EQ(rt.bnet.UDPToken, 77U);
    EXPECT_EQ(Printed(), Lines{"UDP port probe received from Battle.net."});
}

TEST_F(Udp, AnswersAPingOnlyInAGameAndNeverAnAnswer) {
    Peer& udp = Start();
    udp.SendFrom(stranger, Dword(3) + Dword(0));
    rt.bnet.GameJoined = true;
    udp.SendFrom(stranger, Dword(3) + Dword(1));
    EXPECT_EQ(udp.received, "");
    udp.SendFrom(stranger, Dword(3) + Dword(0));
    EXPECT_EQ(udp.received.substr(0, 12), Dword(3) + Dword(1) + Dword(6));
    EXPECT_EQ(udp.address, stranger);
    EXPECT_EQ(Printed(), Lines(3, "UDP ping received from 10.5.5.5:99."));
}

} // namespace
} // namespace qerl::test
