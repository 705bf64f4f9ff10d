#include "app/commands/command.h"
#include "app/foundation/bytes.h"
#include "app/foundation/text.h"
#include "app/hub/connect.h"
#include "app/hub/reconnect.h"
#include "app/hub/routes.h"

#include <algorithm>
#include <fmt/core.h>

namespace qerl::commands {
namespace {

struct Reconnectable {
    std::string_view word;
    ConnectionKind kind;
    void (*reconnect)(hub::clsQerlBotv3&);
};

void ReconnectLogonService(hub::clsQerlBotv3& hub) {
    hub::ResetReconnectCounts(hub.rt, ConnectionKind::LogonService);
    hub::RestartConnection(hub, ConnectionKind::LogonService);
}

constexpr Reconnectable kReconnectable[] = {
    {"bnet", ConnectionKind::BattleNet, hub::ReconnectBattleNet},
    {"bnls", ConnectionKind::LogonService, ReconnectLogonService},
    {"botnet", ConnectionKind::BotNet, hub::ReconnectBotNet},
    {"irc", ConnectionKind::IRC, hub::ReconnectIRC},
};

Outcome ReconnectRealm(Session& session) {
    const Runtime& rt = session.rt;
    if (!Require(session, Needs::BattleNet))
        return Outcome::Done;
    if (!IsDiabloII(rt.lasting.ProductIndex))
        return Refuse(session, "Only Diablo II has realms!");
    if (rt.settings.RealmName.empty() || rt.settings.RealmName == "none")
        return Refuse(session, "No realm is configured!");
    hub::ReconnectRealm(session.hub);
    return Outcome::Done;
}

Outcome Reconnect(Session& session, std::string_view argument) {
    const std::string word = argument.empty() ? "bnet" : ToLower(argument);
    if (word == "realm")
        return ReconnectRealm(session);
    const auto* connection = std::ranges::find(kReconnectable, word, &Reconnectable::word);
    if (connection == std::end(kReconnectable))
        return Outcome::BadArgument;
    if (hub::IsSwitchedOff(session.rt, connection->kind))
        return Refuse(session, fmt::format("No {} server is configured!", hub::RouteOf(connection->kind).name));
    connection->reconnect(session.hub);
    return Outcome::Done;
}

std::string DescribePeer(Session& session, ConnectionKind kind) {
    const clsSocket& socket = hub::SocketOf(session.hub, kind);
    if (!socket.IsConnected())
        return "not connected";
    const auto& proxy = session.hub.attempt.proxy;
    if (kind != ConnectionKind::BattleNet || !proxy)
        return fmt::format("{} ({}:{})", socket.RemoteHost(), socket.RemoteHostIP(), socket.RemotePort());
    const std::string type = proxy->method == hub::kHttpProxy ? "HTTP" : fmt::format("SOCKS{}", proxy->method);
    return fmt::format("{}:{} through {} proxy {}:{}", proxy->targetHost, proxy->targetPort, type, proxy->host,
                       proxy->port);
}

std::string DescribeTraffic(const TrafficCounters& traffic) {
    return fmt::format("{} bytes sent, {} bytes received ({} bytes of unrecognized data)",
                       FormatThousands(traffic.TotalBytesSent), FormatThousands(traffic.TotalBytesReceived),
                       FormatThousands(traffic.UnrecognizedBytes));
}

Outcome ShowStatistics(Session& session, std::string_view) {
    const Runtime& rt = session.rt;
    if (rt.lasting.OwnAddress != 0)
        Confirm(session, "Your address: " + IPToString(rt.lasting.OwnAddress));
    for (const auto kind : {ConnectionKind::BattleNet, ConnectionKind::BotNet, ConnectionKind::LogonService})
        Confirm(session, fmt::format("{}: {}; {}", hub::RouteOf(kind).name, DescribePeer(session, kind),
                                     DescribeTraffic(rt.links[kind].traffic)));
    return Outcome::Done;
}

constexpr Command kConnectionCommands[] = {
    {"reconnect", Needs::Nothing, "/reconnect [bnet|bnls|botnet|irc|realm].", Reconnect},
    {"netstats", Needs::Nothing, {}, ShowStatistics},
};

} // namespace

Commands ConnectionCommands() {
    return kConnectionCommands;
}

} // namespace qerl::commands
