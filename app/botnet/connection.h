/*
 * Gives each kind of update that the client sends the number of a message id, and declares the
 * handlers that the parser's table runs for the server's logon, protocol version and stats
 * messages.
 */
#pragma once

#include "app/botnet/ids.h"
#include "app/botnet/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::botnet {

/// The messages that `SendBotNetStatsUpdate` sends.
enum class StatsUpdate {
    KeepAlive = kBncKeepAlive,
    Logon = kBncLogon,
    Stats = kBncStats,
    DatabaseRequest = kBncDatabase,
    UserListRequest = kBncUserInfo,
    VersionAnswer = kBncProtocolVersion,
};

void SendBotNetStatsUpdate(Session& session, StatsUpdate update);
void CloseBotNetConnection(Session& session);

void HandleLogonReply(Session& session, Message& message);
void HandleProtocolVersion(Session& session, Message& message);
void HandleStatsReply(Session& session, Message& message);

} // namespace qerl::botnet
