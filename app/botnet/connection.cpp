#include "app/botnet/connection.h"

// TODO: placeholders
namespace qerl::botnet {

void SendBotNetStatsUpdate(Session&, StatsUpdate) {}

void CloseBotNetConnection(Session& session) {
    session.socket.CloseSocket();
    session.rt.botnet = {};
}

} // namespace qerl::botnet
