#pragma once

#include "app/bncs/ports.h"

namespace qerl {

struct Application;

class BattleNetPorts final : public bncs::Ports {
public:
    explicit BattleNetPorts(Application& app) : app_(app) {}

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
    void FlashSetupDialog() override;
    void ShowProfile(const bncs::UserProfile& profile) override;
    void ShowClanInvitation(const bncs::ClanInvitation& invitation) override;

private:
    Application& app_;
};

} // namespace qerl
