#pragma once

#include "platform/clock.h"
#include "platform/views.h"

#include <array>
#include <string>
#include <vector>

namespace qerl {

/// Plug-ins know these numbers.
enum class ConnectionKind { BattleNet = 0, Realm = 1, BotNet = 3, LogonService = 4, IRC = 5 };

/// The panes of the network monitor.
enum class MonitorChannel { BattleNet, LogonService, Realm, BotNet };

struct TrafficCounters {
    std::uint64_t TotalBytesSent = 0;
    std::uint64_t TotalBytesReceived = 0;
    std::uint64_t UnrecognizedBytes = 0;
};

struct HeldStatusLine {
    std::int64_t localTime = 0;
    ChatColor color = 0;
    std::string text;
};

/// What is kept alike about every kind of connection.
struct Link {
    TrafficCounters traffic;
    bool ConnectionEstablished = false; // from the connect event until its end has been traced
    bool silent = false;                // reconnecting quietly: status lines are held back
    std::vector<HeldStatusLine> ConnectStatusQueue;
    int reconnectAttempts = 0;
    int reconnectExponent = 0; // Battle.net only
    Ticks OnlineSince = 0;
    Ticks LastReceiveTime = 0;
};

struct Links {
    std::array<Link, 6> byKind;
    Link& operator[](ConnectionKind kind) { return byKind[static_cast<std::size_t>(kind)]; }
    const Link& operator[](ConnectionKind kind) const { return byKind[static_cast<std::size_t>(kind)]; }
};

} // namespace qerl
