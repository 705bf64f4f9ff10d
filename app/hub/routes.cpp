/*
 * Maps a kind of connection to what the hub needs to run it: its socket, its address setting, its
 * reconnect timer and the functions that close, schedule and reopen it. A caller looks up the
 * route by kind and goes through its pointers, so it needs no switch of its own.
 */
#include "app/hub/routes.h"

#include "app/bncs/logon/connection.h"
#include "app/botnet/connection.h"
#include "app/hub/reconnect.h"
#include "app/irc/connection.h"
#include "app/services/logon_service.h"

#include <stdexcept>

namespace qerl::hub {
namespace {

// FixBNCSConnection takes a second argument, so a lambda supplies false for it; the other three
// schedulers fit the pointer as they are.
constexpr Route kRoutes[] = {
    {ConnectionKind::BattleNet, "Battle.net", &Sockets::wsBNCS, &ProfileSettings::Server, TimerId::ReconnectBNCS,
     [](clsQerlBotv3& hub) { bncs::CloseBNCSConnection(hub.bncs); },
     [](clsQerlBotv3& hub) { FixBNCSConnection(hub, false); }, ReconnectBNCSProc},
    {ConnectionKind::LogonService, "BNLS", &Sockets::wsBNLS, &ProfileSettings::BNLSAddress, TimerId::ReconnectBNLS,
     [](clsQerlBotv3& hub) { services::CloseBNLSConnection(hub.services); }, FixBNLSConnection, ReconnectBNLSProc},
    {ConnectionKind::BotNet, "BotNet", &Sockets::wsBotNet, &ProfileSettings::BotNetServer, TimerId::ReconnectBotNet,
     [](clsQerlBotv3& hub) { botnet::CloseBotNetConnection(hub.botnet); }, FixBotNetConnection, ReconnectBotNetProc},
    {ConnectionKind::IRC, "IRC", &Sockets::wsIRC, &ProfileSettings::IRCServer, TimerId::ReconnectIRC,
     [](clsQerlBotv3& hub) { irc::CloseIRCConnection(hub.irc); }, FixIRCConnection, ReconnectIRCProc},
};

} // namespace

const Route& RouteOf(ConnectionKind kind) {
    for (const Route& route : kRoutes)
        if (route.kind == kind)
            return route;
    throw std::invalid_argument("this kind of connection has no address of its own");
}

// The route holds a pointer to member, bound here to this hub's sockets. The realm throws, as in
// RouteOf.
clsSocket& SocketOf(clsQerlBotv3& hub, ConnectionKind kind) {
    return hub.sockets.*RouteOf(kind).socket;
}

} // namespace qerl::hub
