#pragma once

#include "app/hub/hub.h"

// `kind` is Battle.net, the logon service, BotNet or IRC; the address is the profile's.
namespace qerl::hub {

bool IsSwitchedOff(const Runtime& rt, ConnectionKind kind);

/// Does nothing for a connection that is switched off, or whose socket is in use. One that is still closing
/// reconnects when it has closed.
void OpenConnection(clsQerlBotv3& hub, ConnectionKind kind);
/// Opens the logon service unless a reconnect is already waiting to.
void OpenLogonServiceIfDue(clsQerlBotv3& hub);
/// Opens a closed connection; ends any other, which then reconnects.
void ReconnectSocket(clsQerlBotv3& hub, ConnectionKind kind);

/// Connects to the realm server that the chat server has named, through the proxy if Battle.net uses one.
void ConnectRealm(clsQerlBotv3& hub);
/// Logs on to the realm, after closing the connection to it if there is one.
void ReconnectRealm(clsQerlBotv3& hub);

} // namespace qerl::hub
