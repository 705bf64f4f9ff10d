/*
 * Handles the socket events of the logon service, the realm and the game server, and exports them
 * as three tables of handlers. Messages of the first two are cut from the stream and passed to
 * their parsers, while game server data is handed on as it comes. A realm connection may first
 * have to get through a proxy, and its protocol starts once that is done. A lost logon service is
 * reconnected while the program is out of chat; a lost realm or game server is just closed here.
 */
#include "app/foundation/chat_output.h"
#include "app/foundation/connect_status.h"
#include "app/foundation/trace.h"
#include "app/hub/cutter.h"
#include "app/hub/reconnect.h"
#include "app/hub/socket_events.h"
#include "app/services/game/connection.h"
#include "app/services/game/dispatcher.h"
#include "app/services/logon_service.h"
#include "app/services/realm/connection.h"

// The connections that serve the one to Battle.net: logon service, realm and game server.
namespace qerl::hub {
namespace {

void wsBNLS_OnConnect(clsQerlBotv3& hub) {
    NoteSignOfLife(hub.rt, ConnectionKind::LogonService);
    MarkEstablished(hub.rt, ConnectionKind::LogonService, MonitorChannel::LogonService);
    AddConnectStatus(hub.rt, ConnectionKind::LogonService, kGreen, "Connected to BNLS!");
    services::SendBNLSMessage(hub.services, services::kBnlsAuthorize);
}

void wsBNLS_OnDataArrival(clsQerlBotv3& hub) {
    NoteSignOfLife(hub.rt, ConnectionKind::LogonService);
    CutMessages(hub.rt, hub.sockets.wsBNLS, kBNLSFraming,
                [&](std::string_view message) { services::ParseBNLSMessage(hub.services, message); });
}

void EndLogonService(clsQerlBotv3& hub) {
    services::CloseBNLSConnection(hub.services);
    if (!hub.rt.bnet.InChat) // in chat it is not needed until the next logon
        FixBNLSConnection(hub);
}

// Once in chat, the loss of this service goes unreported and brings no reconnect, though its
// session is still closed. An error is reported in chat too, unless the connection is in its
// silent phase.
void wsBNLS_OnClose(clsQerlBotv3& hub) {
    if (!hub.rt.bnet.InChat)
        ReportDisconnect(hub.rt, ConnectionKind::LogonService, "BNLS");
    EndLogonService(hub);
}

void wsBNLS_OnError(clsQerlBotv3& hub, int number) {
    ReportFailure(hub.rt, ConnectionKind::LogonService, "BNLS", number);
    EndLogonService(hub);
}

void OnRealmReached(clsQerlBotv3& hub) {
    AddChat(hub.rt, kGreen, "Connected to MCP!");
    services::StartRealmProtocol(hub.services);
}

// With a proxy, the socket has reached the proxy and not yet the realm. The proxy is therefore
// asked for the address in the ticket, and wsMCP_OnDataArrival starts the protocol when it has
// agreed.
void wsMCP_OnConnect(clsQerlBotv3& hub) {
    const bncs::RealmTicket& ticket = hub.bncs.connection.replies.realm;
    MarkEstablished(hub.rt, ConnectionKind::Realm, MonitorChannel::Realm);
    hub.realmProxy.Reset();
    if (hub.attempt.proxy)
        hub.realmProxy.Start(hub.attempt.proxy->method, ticket.MCPServer, ticket.MCPPort);
    else
        OnRealmReached(hub);
}

void wsMCP_OnDataArrival(clsQerlBotv3& hub) {
    if (hub.realmProxy.IsPending()) {
        // Until the handshake is complete nothing may reach CutMessages, which would take the
        // proxy's bytes for realm messages.
        if (!hub.realmProxy.Receive())
            return;
        OnRealmReached(hub);
    }
    // Also runs in the event that ends the handshake, so realm data that came right behind the
    // proxy's answer need not wait for another arrival.
    CutMessages(hub.rt, hub.sockets.wsMCP, kMCPFraming,
                [&](std::string_view message) { services::ParseMCPMessage(hub.services, message); });
}

void wsMCP_OnClose(clsQerlBotv3& hub) {
    hub.realmProxy.Reset();
    AddChat(hub.rt, kGrey, "Connection to MCP lost!");
    services::CloseMCPConnection(hub.services);
}

void wsMCP_OnError(clsQerlBotv3& hub, int number) {
    hub.realmProxy.Reset();
    ReportConnectError(hub.rt, "MCP", number);
    services::CloseMCPConnection(hub.services);
}

void wsD2GS_OnConnect(clsQerlBotv3& hub) {
    AddChat(hub.rt, kGreen, "Connected to D2GS!");
}

void wsD2GS_OnDataArrival(clsQerlBotv3& hub) {
    services::ReceiveD2GSData(hub.services, hub.sockets.wsD2GS.GetData());
}

void wsD2GS_OnClose(clsQerlBotv3& hub) {
    AddChat(hub.rt, kGrey, "Disconnected from D2GS!");
    services::CloseD2GSConnection(hub.services);
}

void wsD2GS_OnError(clsQerlBotv3& hub, int number) {
    // With a unit of its own the program was in the game, so the error is told as a plain
    // disconnect. With OwnUnitId at 0 it is reported as a failed connect.
    if (hub.services.game.OwnUnitId != 0) { // a game ends with the server cutting its players off
        wsD2GS_OnClose(hub);
        return;
    }
    ReportConnectError(hub.rt, "D2GS", number);
    services::CloseD2GSConnection(hub.services);
}

} // namespace

const SocketEvents kLogonServiceEvents{&Sockets::wsBNLS, wsBNLS_OnConnect, wsBNLS_OnDataArrival, wsBNLS_OnClose,
                                       wsBNLS_OnError};
const SocketEvents kRealmEvents{&Sockets::wsMCP, wsMCP_OnConnect, wsMCP_OnDataArrival, wsMCP_OnClose, wsMCP_OnError};
const SocketEvents kGameServerEvents{&Sockets::wsD2GS, wsD2GS_OnConnect, wsD2GS_OnDataArrival, wsD2GS_OnClose,
                                     wsD2GS_OnError};

} // namespace qerl::hub
