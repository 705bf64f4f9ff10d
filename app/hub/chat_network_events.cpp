#include "app/botnet/connection.h"
#include "app/botnet/parser.h"
#include "app/foundation/colors.h"
#include "app/foundation/connect_status.h"
#include "app/foundation/trace.h"
#include "app/hub/cutter.h"
#include "app/hub/reconnect.h"
#include "app/hub/socket_events.h"
#include "app/irc/connection.h"
#include "app/irc/parser.h"

// The two chat networks beside Battle.net: BotNet and IRC.
namespace qerl::hub {
namespace {

void wsBotNet_OnConnect(clsQerlBotv3& hub) {
    NoteSignOfLife(hub.rt, ConnectionKind::BotNet);
    MarkEstablished(hub.rt, ConnectionKind::BotNet, MonitorChannel::BotNet);
    AddConnectStatus(hub.rt, ConnectionKind::BotNet, kGreen, "Connected to BotNet!");
    hub.rt.display.UpdateConnectMenus();
    hub.rt.plugins.CallPluginConnectNotifications(ConnectionKind::BotNet, true);
    botnet::SendBotNetStatsUpdate(hub.botnet, botnet::StatsUpdate::Logon);
}

void wsBotNet_OnDataArrival(clsQerlBotv3& hub) {
    NoteSignOfLife(hub.rt, ConnectionKind::BotNet);
    CutMessages(hub.rt, hub.sockets.wsBotNet, kBotNetFraming,
                [&](std::string_view message) { botnet::ParseBotNetMessage(hub.botnet, message); });
}

void wsBotNet_OnClose(clsQerlBotv3& hub) {
    ReportDisconnect(hub.rt, ConnectionKind::BotNet, "BotNet server");
    RestartConnection(hub, ConnectionKind::BotNet);
}

void wsBotNet_OnError(clsQerlBotv3& hub, int number) {
    ReportFailure(hub.rt, ConnectionKind::BotNet, "BotNet server", number);
    RestartConnection(hub, ConnectionKind::BotNet);
}

void wsIRC_OnConnect(clsQerlBotv3& hub) {
    NoteSignOfLife(hub.rt, ConnectionKind::IRC);
    AddConnectStatus(hub.rt, ConnectionKind::IRC, kGreen, "Connected to IRC!");
    hub.rt.links[ConnectionKind::IRC].ConnectionEstablished = true;
    hub.rt.display.UpdateConnectMenus();
    irc::IRCRegister(hub.irc);
}

void wsIRC_OnDataArrival(clsQerlBotv3& hub) {
    NoteSignOfLife(hub.rt, ConnectionKind::IRC);
    CutLines(hub.rt, hub.sockets.wsIRC, "IRC", [&](std::string_view line) { irc::ParseIRCMessage(hub.irc, line); });
}

void wsIRC_OnClose(clsQerlBotv3& hub) {
    ReportDisconnect(hub.rt, ConnectionKind::IRC, hub.rt.lasting.IRCNetworkName + " server");
    RestartConnection(hub, ConnectionKind::IRC);
}

void wsIRC_OnError(clsQerlBotv3& hub, int number) {
    ReportFailure(hub.rt, ConnectionKind::IRC, hub.rt.lasting.IRCNetworkName + " network", number);
    RestartConnection(hub, ConnectionKind::IRC);
}

} // namespace

const SocketEvents kBotNetEvents{&Sockets::wsBotNet, wsBotNet_OnConnect, wsBotNet_OnDataArrival, wsBotNet_OnClose,
                                 wsBotNet_OnError};
const SocketEvents kIRCEvents{&Sockets::wsIRC, wsIRC_OnConnect, wsIRC_OnDataArrival, wsIRC_OnClose, wsIRC_OnError};

} // namespace qerl::hub
