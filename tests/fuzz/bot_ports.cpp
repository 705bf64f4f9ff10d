/*
 * Lets the parts of the bot call each other: a request that one session makes through its ports is
 * passed to the function of the part that carries it out. The sessions receive the Bot as their
 * ports while it is still being built, before services and commands exist, so no port may be
 * called during construction.
 */
#include "app/bncs/chat/servers.h"
#include "app/bncs/logon/connection.h"
#include "app/botnet/connection.h"
#include "app/botnet/web_channel.h"
#include "app/hub/connect.h"
#include "app/hub/udp.h"
#include "app/services/download/downloads.h"
#include "app/services/logon_service.h"
#include "app/services/random/diablo_character.h"
#include "tests/fuzz/bot.h"

// As app/startup wires them. Its own ports need the windows, which are too slow to make for every input.
namespace qerl::fuzz {

void Bot::SendWebChannelEvent(const ChatEvent& event) {
    // Before the colons botnet is the namespace, and as an argument it is the member. Without the
    // prefix the name would find this method itself.
    botnet::SendWebChannelEvent(botnet, event);
}

void Bot::SendBotNetStatsUpdate() {
    // The port has no parameter for the kind of update, so it is fixed here.
    botnet::SendBotNetStatsUpdate(botnet, botnet::StatsUpdate::Stats);
}

void Bot::SendBNLSMessage(std::uint8_t id) {
    services::SendBNLSMessage(services, id);
}

void Bot::VerifyServerSignature() {
    services::VerifyServerSignature(services);
}

void Bot::StartFileDownload(std::string_view host, int port, std::string_view name, std::uint64_t fileTime) {
    services::StartFileDownload(services, host, port, name, fileTime);
}

std::string Bot::MakeRandomDiabloStatstring() {
    return services::MakeRandomDiabloStatstring(services);
}

void Bot::ConnectRealm() {
    hub::ConnectRealm(hub);
}

void Bot::SendUDPDatagram(std::string_view host, int port) {
    hub::SendUDPDatagram(hub, host, port, false);
}

void Bot::ProcessCommand(std::string_view command) {
    commands::ProcessCommand(commands, command);
}

void Bot::LoadIcons(std::string_view name) {
    // Fills the same icon sets that LookAtUsers reads.
    ui::LoadIcons(rt, icons, name);
}

std::string Bot::GetServerIP() {
    return bncs::GetServerIP(bncs, false);
}

std::string Bot::GetGatewayName(std::string_view address, bool withSuffix) {
    return bncs::GetGatewayName(rt, address, withSuffix);
}

std::size_t Bot::SendQueueLength() {
    // Counts the entries still waiting, not their bytes.
    return bncs.connection.send.SendQueue.size();
}

void Bot::SendInputLine(std::string_view text, bool raw) {
    // Lines that the program sends itself come this way and don't pass the harness's MayBeTyped,
    // which applies to typed steps.
    commands::SendInputLine(commands, text, raw);
}

void Bot::SendRelayedLine(std::string_view text, bool emote) {
    commands::SendRelayedLine(commands, text, emote);
}

} // namespace qerl::fuzz
