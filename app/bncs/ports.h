#pragma once

#include "app/state/chat_event.h"

#include <array>

namespace qerl::bncs {

struct UserProfile {
    std::string name;
    std::array<std::string, 4> fields; // in the order of `ProfileKeys`
};

struct ClanInvitation {
    std::uint8_t messageId = 0; // the answer goes out under the same id
    std::uint32_t cookie = 0;
    std::uint32_t tag = 0;
    std::string clanName;
    std::string inviter;
};

/// What the Battle.net client needs of the folders that it cannot include.
class Ports {
public:
    virtual void SendWebChannelEvent(const ChatEvent& event) = 0;
    virtual void SendBotNetStatsUpdate() = 0;

    virtual void SendBNLSMessage(std::uint8_t id) = 0;
    /// Has the logon service check the challenge's signature, now or once it is ready.
    virtual void VerifyServerSignature() = 0;
    virtual void StartFileDownload(std::string_view host, int port, std::string_view name, std::uint64_t fileTime) = 0;
    virtual std::string MakeRandomDiabloStatstring() = 0;

    /// Connects to the realm server that the chat server has named, through the proxy if one is in use.
    virtual void ConnectRealm() = 0;
    virtual void SendUDPDatagram(std::string_view host, int port) = 0;
    virtual void ProcessCommand(std::string_view command) = 0;

    /// `name` is that of a file in the program folder.
    virtual void LoadIcons(std::string_view name) = 0;
    /// Shows that the logon is waiting for the open setup dialog.
    virtual void FlashSetupDialog() = 0;
    virtual void ShowProfile(const UserProfile& profile) = 0;
    /// Does nothing while another invitation is on screen.
    virtual void ShowClanInvitation(const ClanInvitation& invitation) = 0;

protected:
    ~Ports() = default;
};

} // namespace qerl::bncs
