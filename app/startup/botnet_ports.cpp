#include "app/startup/botnet_ports.h"

#include "app/bncs/chat/servers.h"
#include "app/bncs/logon/connection.h"
#include "app/commands/input_router.h"
#include "app/startup/application.h"

namespace qerl {

std::string BotNetPorts::GetServerIP() {
    return bncs::GetServerIP(app_.bncs, false);
}

std::string BotNetPorts::GetGatewayName(std::string_view address, bool withSuffix) {
    return bncs::GetGatewayName(app_.rt, address, withSuffix);
}

std::size_t BotNetPorts::SendQueueLength() {
    return app_.bncs.connection.send.SendQueue.size();
}

void BotNetPorts::SendInputLine(std::string_view text, bool raw) {
    commands::SendInputLine(app_.commands, text, raw);
}

void BotNetPorts::SendRelayedLine(std::string_view text, bool emote) {
    commands::SendRelayedLine(app_.commands, text, emote);
}

} // namespace qerl
