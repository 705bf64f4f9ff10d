#pragma once

#include "app/commands/input_router.h"
#include "tests/support/chat_lines.h"
#include "tests/support/hub_world.h"

namespace qerl::test {

/// Records each call as its name and arguments.
struct FakeCommandPorts final : commands::Ports {
    void ShowNews() override { calls.emplace_back("ShowNews"); }
    void ShowNetworkMonitor() override { calls.emplace_back("ShowNetworkMonitor"); }
    void LoadIcons(std::string_view name) override { calls.push_back(fmt::format("LoadIcons {}", name)); }
    void UpdateInputHint() override { calls.emplace_back("UpdateInputHint"); }

    Lines calls;
};

/// An input line with everything behind it. Only Battle.net is connected, as "Me" in the channel "Home".
struct CommandsWorld : HubWorld {
    CommandsWorld() {
        rt.bnet.InChat = true;
        rt.bnet.UniqueName = rt.bnet.AccountName = "Me";
        rt.bnet.CurrentChannel = "Home";
        rt.bnet.OwnUserFlags = kUserSpeaker; // exempt from the flood rule
        server.TakeReceived();
        Printed();
    }

    void Type(std::string_view line) { commands::SendInputLine(session, line, false); }
    /// What Battle.net has been sent since the last call of either.
    std::vector<Sent> SentMessages() { return CutMessages(server.TakeReceived()); }
    Lines Said() { return ChatLinesOf(SentMessages()); }

    FakeCommandPorts commandPorts;
    commands::Session session{rt, bncs, botnet, irc, services, hub, commandPorts};
    Peer& server = Connect(sockets.wsBNCS);
};

} // namespace qerl::test
