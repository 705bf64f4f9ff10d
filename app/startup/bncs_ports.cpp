#include "app/startup/bncs_ports.h"

#include "app/botnet/connection.h"
#include "app/botnet/web_channel.h"
#include "app/commands/dispatcher.h"
#include "app/hub/connect.h"
#include "app/hub/udp.h"
#include "app/services/download/downloads.h"
#include "app/services/logon_service.h"
#include "app/services/random/diablo_character.h"
#include "app/startup/application.h"

namespace qerl {

void BattleNetPorts::SendWebChannelEvent(const ChatEvent& event) {
    botnet::SendWebChannelEvent(app_.botnet, event);
}

void BattleNetPorts::SendBotNetStatsUpdate() {
    botnet::SendBotNetStatsUpdate(app_.botnet, botnet::StatsUpdate::Stats);
}

void BattleNetPorts::SendBNLSMessage(std::uint8_t id) {
    services::SendBNLSMessage(app_.services, id);
}

void BattleNetPorts::VerifyServerSignature() {
    services::VerifyServerSignature(app_.services);
}

void BattleNetPorts::StartFileDownload(std::string_view host, int port, std::string_view name, std::uint64_t fileTime) {
    services::StartFileDownload(app_.services, host, port, name, fileTime);
}

std::string BattleNetPorts::MakeRandomDiabloStatstring() {
    return services::MakeRandomDiabloStatstring(app_.services);
}

void BattleNetPorts::ConnectRealm() {
    hub::ConnectRealm(app_.hub);
}

void BattleNetPorts::SendUDPDatagram(std::string_view host, int port) {
    hub::SendUDPDatagram(app_.hub, host, port, false);
}

void BattleNetPorts::ProcessCommand(std::string_view command) {
    commands::ProcessCommand(app_.commands, command);
}

void BattleNetPorts::LoadIcons(std::string_view name) {
    ui::LoadIcons(app_.rt, app_.window.lists->icons, name);
}

void BattleNetPorts::FlashSetupDialog() {
    app_.dialogs.FlashSetupDialog();
}

void BattleNetPorts::ShowProfile(const bncs::UserProfile& profile) {
    app_.dialogs.ShowProfile(profile);
}

void BattleNetPorts::ShowClanInvitation(const bncs::ClanInvitation& invitation) {
    app_.dialogs.ShowClanInvitation(invitation);
}

} // namespace qerl
