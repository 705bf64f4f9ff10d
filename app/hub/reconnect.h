#pragma once

#include "app/hub/hub.h"

namespace qerl::hub {

// Each schedules the next attempt, later with every failure in a row, and at last silently.
void FixBNCSConnection(clsQerlBotv3& hub, bool afterError);
void FixBNLSConnection(clsQerlBotv3& hub);
void FixBotNetConnection(clsQerlBotv3& hub);
void FixIRCConnection(clsQerlBotv3& hub);

// Each makes that attempt now.
void ReconnectBNCSProc(clsQerlBotv3& hub);
void ReconnectBNLSProc(clsQerlBotv3& hub);
void ReconnectBotNetProc(clsQerlBotv3& hub);
void ReconnectIRCProc(clsQerlBotv3& hub);

/// Runs the protocol's close routine and sees to a reconnect, whatever state the socket is in.
void RestartConnection(clsQerlBotv3& hub, ConnectionKind kind);
void ResetReconnectCounts(Runtime& rt, ConnectionKind kind);

// The items of the connection menu: each ends its connection and starts over with the shortest delay.
void ReconnectBattleNet(clsQerlBotv3& hub);
void ReconnectBotNet(clsQerlBotv3& hub);
void ReconnectIRC(clsQerlBotv3& hub);

/// How long a connection to Battle.net may take from the connect to the chat.
inline constexpr int kLogonTimeout = 60'000;

void ConnectTimeoutProc(clsQerlBotv3& hub);
void LogonTimeoutProc(clsQerlBotv3& hub);

} // namespace qerl::hub
