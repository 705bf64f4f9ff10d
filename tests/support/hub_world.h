#pragma once

#include "app/hub/hub.h"
#include "tests/support/bncs_world.h"

namespace qerl::test {

struct FakeHubPorts final : hub::Ports, botnet::Ports {
    void SaveHistory() override { ++historySaves; }
    std::string GetServerIP() override { return "127.0.0.1"; }
    std::string GetGatewayName(std::string_view, bool) override { return {}; }
    std::size_t SendQueueLength() override { return 0; }
    void SendInputLine(std::string_view, bool) override {}
    void SendRelayedLine(std::string_view, bool) override {}

    int historySaves = 0;
};

/// A hub with all of its protocols. Every server has an address; random draws are 0, so delays have no jitter.
struct HubWorld : World {
    HubWorld() {
        random.fixed = 0.0;
        rt.settings.Username = "Me";
        rt.settings.Server.host = rt.settings.BotNetServer.host = rt.settings.IRCServer.host = "10.0.0.1";
    }

    /// Lets time pass until the program makes a connection; returns how long that took, or 0 if it never does.
    Ticks TimeToNextConnection() {
        const std::size_t before = network.peers.size();
        for (Ticks waited = 1; waited < 1'000'000; ++waited) {
            clock.Advance(1);
            if (network.peers.size() > before)
                return waited;
        }
        return 0;
    }

    FakeBncsPorts bncsPorts;
    FakeHubPorts ports;
    hub::Sockets sockets{rt};
    bncs::Session bncs{rt, profile, sockets.wsBNCS, sockets.wsMCP, bncsPorts};
    botnet::Session botnet{rt, sockets.wsBotNet, ports};
    irc::Session irc{rt, sockets.wsIRC};
    services::Session services{rt, bncs, sockets.wsBNLS, sockets.wsMCP, sockets.wsD2GS};
    hub::clsQerlBotv3 hub{sockets, services, botnet, irc, ports};
};

} // namespace qerl::test
