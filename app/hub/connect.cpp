#include "app/hub/connect.h"

#include "app/bncs/logon/realm_logon.h"
#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/connect_status.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/socket_errors.h"
#include "app/foundation/text.h"
#include "app/hub/reconnect.h"
#include "app/hub/routes.h"
#include "app/profile/address_lists.h"
#include "app/services/random/names.h"
#include "app/services/realm/connection.h"

#include <algorithm>

namespace qerl::hub {
namespace {

constexpr int kDefaultProxyPort = 1080;
constexpr int kConnectTimeout = 15'000;
constexpr int kThirdPartyConnectTimeout = 5000;
constexpr int kConnectTimeoutSpread = 5000;
constexpr std::size_t kLongProxyList = 12; // from here on, the status line says which entry is in use

/// The values of "Hashed username".
enum NameSource { kNameFromProxy = 1, kRandomName = 2 };

std::string WithPort(std::string_view host, int port, int defaultPort) {
    return port == defaultPort ? std::string(host) : fmt::format("{}:{}", host, port);
}

std::string DescribeServer(const Route& route, const ServerAddress& server) {
    std::string address = WithPort(server.host, server.port, (ProfileSettings().*route.address).port);
    switch (route.kind) {
    case ConnectionKind::LogonService:
        return fmt::format("BNLS ({}:{})", server.host, server.port);
    case ConnectionKind::BotNet:
        return "BotNet server " + address;
    case ConnectionKind::IRC:
        return "IRC network " + address;
    default:
        return address;
    }
}

void BindLocalAddress(Runtime& rt, ConnectionKind kind, clsSocket& socket) {
    const std::string& address = rt.settings.BindIP;
    if (address.empty() || address == "none")
        return;
    if (const SocketError error = socket.Bind(0, address); error != kNoSocketError)
        AddConnectStatus(rt, kind, kRed, fmt::format("Could not bind to {}: {}", address, GetErrorDescription(error)));
}

std::optional<ProxyTarget> ChooseProxy(clsQerlBotv3& hub, const ServerAddress& server) {
    const ProfileSettings& settings = hub.rt.settings;
    if (!settings.UseSOCKS || settings.SOCKS.empty())
        return {};
    const auto choice = profile::GetNextSOCKSEntry(hub.bncs.profile, settings.SOCKS, hub.Socks4Fallback);
    const std::string host(Trim(LeftOf(choice.entry, ":")));
    if (!IsDottedNumber(host)) {
        AddChat(hub.rt, kRed, fmt::format("Invalid SOCKS address specified ({})!", host));
        return {};
    }
    const std::int64_t given = NumericValue(RightOf(choice.entry, ":"));
    const int port = given == 0 ? kDefaultProxyPort : static_cast<int>(std::clamp<std::int64_t>(given, -1, 0x10000));
    const int method = hub.Socks4Fallback && settings.SOCKSMethod == kSocks5 ? kSocks4 : settings.SOCKSMethod;

    std::string line = fmt::format("Using {} {}", ProxyName(method), WithPort(host, port, kDefaultProxyPort));
    if (const std::size_t count = Split(settings.SOCKS, ",").size(); count >= kLongProxyList)
        line += fmt::format(" ({}/{})", choice.index + 1, count);
    AddConnectStatus(hub.rt, ConnectionKind::BattleNet, kGrey, line);
    return ProxyTarget{host, port, method, server.host, server.port};
}

std::string ChooseHashedUsername(clsQerlBotv3& hub) {
    const auto hash = [](std::string_view text) { return static_cast<std::uint32_t>(GetNameHash(text)); };
    const auto& proxy = hub.attempt.proxy;
    if (hub.rt.settings.HashedUsername == kNameFromProxy && proxy)
        return fmt::format("{:08x}{:04x}", hash(proxy->host), hash(std::to_string(proxy->port)) & 0xFFFF);
    if (hub.rt.settings.HashedUsername == kRandomName)
        return services::MakeRandomName(hub.services, hub.rt.settings.Username);
    return {};
}

void StartConnectTimeout(clsQerlBotv3& hub) {
    Runtime& rt = hub.rt;
    const int least = rt.settings.UsingThirdPartyServer ? kThirdPartyConnectTimeout : kConnectTimeout;
    if (!rt.settings.DisableConnectTimeout)
        rt.timers.StartTimer(least + rt.random.Below(kConnectTimeoutSpread), TimerId::ConnectTimeout,
                             [&hub] { ConnectTimeoutProc(hub); });
}

/// Returns where the socket is to connect: the server, or a proxy.
ServerAddress BeginBattleNetAttempt(clsQerlBotv3& hub, const ServerAddress& server) {
    hub.battleNetProxy.Reset();
    hub.attempt = {.proxy = ChooseProxy(hub, server)};
    const auto& proxy = hub.attempt.proxy;
    bncs::Connection& connection = hub.bncs.connection;
    connection.ProxyInUse = proxy.has_value();
    connection.proxiedServer = proxy ? server.host : "";
    connection.hashedUsername = ChooseHashedUsername(hub);
    StartConnectTimeout(hub);
    return proxy ? ServerAddress{proxy->host, proxy->port} : server;
}

} // namespace

bool IsSwitchedOff(const Runtime& rt, ConnectionKind kind) {
    const std::string& host = (rt.settings.*RouteOf(kind).address).host;
    return kind == ConnectionKind::BotNet ? host.starts_with("none") : host == "none";
}

void OpenConnection(clsQerlBotv3& hub, ConnectionKind kind) {
    Runtime& rt = hub.rt;
    const Route& route = RouteOf(kind);
    clsSocket& socket = SocketOf(hub, kind);
    const ServerAddress& configured = rt.settings.*route.address;
    if (!socket.IsIdle() || IsSwitchedOff(rt, kind))
        return;

    ServerAddress server{profile::PickRandomEntry(rt.random, configured.host), configured.port};
    AddConnectStatus(rt, kind, kGrey, fmt::format("Connecting to {}...", DescribeServer(route, server)));
    BindLocalAddress(rt, kind, socket);
    if (kind == ConnectionKind::BattleNet)
        server = BeginBattleNetAttempt(hub, server);
    if (kind == ConnectionKind::IRC)
        rt.lasting.IRCNetworkName = "IRC";
    rt.timers.StopTimer(route.reconnectTimer);
    socket.Connect(server.host, server.port);
}

void OpenLogonServiceIfDue(clsQerlBotv3& hub) {
    if (!hub.rt.timers.IsRunning(TimerId::ReconnectBNLS))
        OpenConnection(hub, ConnectionKind::LogonService);
}

void ReconnectSocket(clsQerlBotv3& hub, ConnectionKind kind) {
    clsSocket& socket = SocketOf(hub, kind);
    if (socket.IsIdle()) {
        OpenConnection(hub, kind);
        return;
    }
    socket.CloseSocket();
    if (socket.IsClosed()) // it had not connected yet, so no close event will come
        RestartConnection(hub, kind);
}

void ConnectRealm(clsQerlBotv3& hub) {
    const bncs::RealmTicket& ticket = hub.bncs.connection.replies.realm;
    if (const auto& proxy = hub.attempt.proxy)
        hub.sockets.wsMCP.Connect(proxy->host, proxy->port);
    else
        hub.sockets.wsMCP.Connect(ticket.MCPServer, ticket.MCPPort);
}

void ReconnectRealm(clsQerlBotv3& hub) {
    clsSocket& socket = hub.sockets.wsMCP;
    if (socket.IsIdle()) {
        bncs::LogonRealm(hub.bncs, hub.rt.settings.RealmName);
        return;
    }
    hub.services.realm.RealmReconnect = true;
    socket.CloseSocket();
    if (socket.IsClosed()) // it had not connected yet, so no close event will come
        services::CloseMCPConnection(hub.services);
}

} // namespace qerl::hub
