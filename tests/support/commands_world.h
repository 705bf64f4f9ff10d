#pragma once

#include "app/commands/dispatcher.h"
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

/// The commands are the real ones; the windows are whatever the test puts here.
struct FakePluginPorts final : hub::PluginPorts {
    explicit FakePluginPorts(commands::Session& session) : session(session) {}

    void SendInputLine(std::string_view text) override { commands::SendInputLine(session, text, false); }
    bool ProcessCommand(std::string_view command) override { return commands::ProcessCommand(session, command); }
    QWidget* Window(int) override { return window; }
    QMenuBar* MenuBar() override { return menuBar; }
    bool IsInNestedEventLoop() override { return inNestedLoop; }

    commands::Session& session;
    QWidget* window = nullptr;
    QMenuBar* menuBar = nullptr;
    bool inNestedLoop = false;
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
    FakePluginPorts pluginPorts{session};
    hub::modPluginInterface pluginInterface{hub, pluginPorts};
    commands::Session session{rt, bncs, botnet, irc, services, hub, pluginInterface, commandPorts};
    Peer& server = Connect(sockets.wsBNCS);
};

} // namespace qerl::test
