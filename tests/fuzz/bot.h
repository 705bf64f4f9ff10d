#pragma once

#include "app/ui/icons/icon_sets.h"
#include "tests/support/commands_world.h"

namespace qerl::fuzz {

inline constexpr std::string_view kTovrelFile = "Tovrel.hxp";

/// Ends the process rather than write anywhere but in the folder.
struct ConfinedWriter final : FileWriter {
    explicit ConfinedWriter(test::FakeMachine& machine) : machine(machine) {}
    bool Replace(const std::string& path, std::string_view bytes) override;

    test::FakeMachine& machine;
};

/// The whole program but its windows, on a machine of fakes. Unlike a test's world, its parts call each other.
struct Bot final : test::FakeMachine, private bncs::Ports, private botnet::Ports, private hub::Ports {
    Bot();
    ~Bot();

    /// Answers the look-ups, accepts the new connections and ends those that the program has shut down.
    void Settle();
    /// Null while the socket has none.
    test::Peer* PeerOf(const clsSocket& socket);
    /// Works out what the channel list would show for each user.
    void LookAtUsers();
    /// Loads the host and Tovrel, with a main window for it. Needs a `QApplication`.
    void LoadTovrel(bool openItsWindow);

    ConfinedWriter writer{*this};
    test::FakeDisplay display;
    ui::IconSets icons;
    std::shared_ptr<QWidget> window;
    test::FakeCommandPorts commandPorts;
    test::FakePluginPorts pluginPorts{commands};
    hub::modPluginInterface plugins{hub, pluginPorts};

    Runtime rt{{clock, random, network, values, secrets, writer, locale}, core, display, plugins};
    profile::Session profile{rt};
    hub::Sockets sockets{rt};
    bncs::Session bncs{rt, profile, sockets.wsBNCS, sockets.wsMCP, *this};
    botnet::Session botnet{rt, sockets.wsBotNet, *this};
    irc::Session irc{rt, sockets.wsIRC};
    services::Session services{rt, bncs, sockets.wsBNLS, sockets.wsMCP, sockets.wsD2GS};
    hub::clsQerlBotv3 hub{sockets, services, botnet, irc, *this};
    commands::Session commands{rt, bncs, botnet, irc, services, hub, plugins, commandPorts};

private:
    void SendWebChannelEvent(const ChatEvent& event) override;
    void SendBotNetStatsUpdate() override;
    void SendBNLSMessage(std::uint8_t id) override;
    void VerifyServerSignature() override;
    void StartFileDownload(std::string_view host, int port, std::string_view name, std::uint64_t fileTime) override;
    std::string MakeRandomDiabloStatstring() override;
    void ConnectRealm() override;
    void SendUDPDatagram(std::string_view host, int port) override;
    void ProcessCommand(std::string_view command) override;
    void LoadIcons(std::string_view name) override;
    void FlashSetupDialog() override {}
    void ShowProfile(const bncs::UserProfile&) override {}
    void ShowClanInvitation(const bncs::ClanInvitation&) override {}

    std::string GetServerIP() override;
    std::string GetGatewayName(std::string_view address, bool withSuffix) override;
    std::size_t SendQueueLength() override;
    void SendInputLine(std::string_view text, bool raw) override;
    void SendRelayedLine(std::string_view text, bool emote) override;

    void SaveHistory() override {}

    std::size_t peersSeen_ = 0;
};

} // namespace qerl::fuzz
