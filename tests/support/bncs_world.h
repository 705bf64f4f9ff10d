#pragma once

#include "app/bncs/session.h"
#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <fmt/core.h>

namespace qerl::test {

/// Records each call as its name and arguments, such as "LoadIcons icons.bni".
struct FakeBncsPorts final : bncs::Ports {
    void SendWebChannelEvent(const ChatEvent& event) override { relayed.push_back(event); }
    void SendBotNetStatsUpdate() override { calls.emplace_back("SendBotNetStatsUpdate"); }
    void SendBNLSMessage(std::uint8_t id) override { calls.push_back(fmt::format("SendBNLSMessage {}", id)); }
    void VerifyServerSignature() override { calls.emplace_back("VerifyServerSignature"); }
    void StartFileDownload(std::string_view host, int port, std::string_view name, std::uint64_t fileTime) override {
        calls.push_back(fmt::format("StartFileDownload {} {} {} {}", host, port, name, fileTime));
    }
    std::string MakeRandomDiabloStatstring() override { return "LTRD 1 0 0 30 10 20 25 100 0"; }
    void ConnectRealm() override { calls.emplace_back("ConnectRealm"); }
    void SendUDPDatagram(std::string_view host, int port) override {
        calls.push_back(fmt::format("SendUDPDatagram {} {}", host, port));
    }
    void ProcessCommand(std::string_view command) override {
        calls.push_back(fmt::format("ProcessCommand {}", command));
    }
    void LoadIcons(std::string_view name) override { calls.push_back(fmt::format("LoadIcons {}", name)); }
    void FlashSetupDialog() override { calls.emplace_back("FlashSetupDialog"); }
    void ShowProfile(const bncs::UserProfile& profile) override { profiles.push_back(profile); }
    void ShowClanInvitation(const bncs::ClanInvitation& invitation) override { invitations.push_back(invitation); }

    Lines calls;
    std::vector<ChatEvent> relayed;
    std::vector<bncs::UserProfile> profiles;
    std::vector<bncs::ClanInvitation> invitations;
};

/// A Battle.net session whose socket is connected to `server`.
struct BncsWorld : World {
    /// Puts the session into the state it has as "Me" in the channel "Home", once the users have been listed.
    void EnterChat() {
        rt.bnet.InChat = true;
        rt.bnet.UniqueName = rt.bnet.AccountName = "Me";
        rt.bnet.CurrentChannel = "Home";
        rt.bnet.ChannelListingDone = true;
    }

    /// The messages sent since the last call.
    std::vector<Sent> SentMessages() { return CutMessages(server.TakeReceived()); }

    clsSocket socket{rt};
    clsSocket realmSocket{rt};
    FakeBncsPorts ports;
    bncs::Session session{rt, profile, socket, realmSocket, ports};
    Peer& server = Connect(socket);
};

} // namespace qerl::test
