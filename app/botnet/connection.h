#pragma once

#include "app/botnet/session.h"

namespace qerl::botnet {

/// The messages that `SendBotNetStatsUpdate` sends.
enum class StatsUpdate { KeepAlive = 0x00, Logon = 0x01, Stats = 0x02 };

void SendBotNetStatsUpdate(Session& session, StatsUpdate update);
void CloseBotNetConnection(Session& session);

} // namespace qerl::botnet
