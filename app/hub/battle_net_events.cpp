#include "app/bncs/dispatcher.h"
#include "app/bncs/logon/connection.h"
#include "app/bncs/text_gateway.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/connect_status.h"
#include "app/foundation/text.h"
#include "app/foundation/trace.h"
#include "app/foundation/user_names.h"
#include "app/hub/connect.h"
#include "app/hub/cutter.h"
#include "app/hub/reconnect.h"
#include "app/hub/socket_events.h"

namespace qerl::hub {
namespace {

constexpr auto kKind = ConnectionKind::BattleNet;
/// The value of "Random product" that draws the text gateway too. Lower ones leave it out.
constexpr int kAnyProduct = 3;

void SettleProduct(Runtime& rt) {
    const int mode = rt.settings.RandomProduct;
    if (mode <= 0)
        rt.lasting.ProductIndex = rt.settings.Product;
    else if (mode <= kAnyProduct)
        rt.lasting.ProductIndex = kSTAR + rt.random.Below(mode == kAnyProduct ? kCHAT : kSSHR);
}

void SettleServerKind(clsQerlBotv3& hub) {
    Runtime& rt = hub.rt;
    rt.bnet.UsingThirdPartyServer = rt.settings.UsingThirdPartyServer;
    rt.bnet.DynamicPings = rt.settings.AllowDynamicPings;
    rt.bnet.UsingClassicChatApi = IsClassicChatApiKey(bncs::LogonName(hub.bncs));
    if (!rt.bnet.UsingClassicChatApi)
        return;
    rt.settings.Username = std::string(Trim(rt.settings.Username));
    AddConnectStatus(rt, kKind, kRed, "Using the classic chat API - many features will be unavailable.");
    AddConnectStatus(rt, kKind, kGrey, "Authenticating...");
}

void OnServerReached(clsQerlBotv3& hub) {
    hub.rt.timers.StopTimer(TimerId::ConnectTimeout);
    hub.attempt.BNCSConnected = true;
    bncs::StartProtocol(hub.bncs);
}

bool IsStuckAtProxy(const clsQerlBotv3& hub) {
    return hub.attempt.proxy && !hub.battleNetProxy.IsAccepted();
}

/// Tells the user of a SOCKS reply that broke off. The outcome of an accepted handshake is still needed.
void AbandonHandshake(clsQerlBotv3& hub) {
    if (hub.battleNetProxy.IsPending())
        hub.battleNetProxy.Reset();
}

void wsBNCS_OnConnect(clsQerlBotv3& hub) {
    Runtime& rt = hub.rt;
    const clsSocket& socket = hub.sockets.wsBNCS;
    MarkEstablished(rt, kKind, MonitorChannel::BattleNet);
    if (!hub.attempt.proxy)
        AddConnectStatus(rt, kKind, kGreen, "Connected to Battle.net!");
    rt.timers.StartTimer(kLogonTimeout, TimerId::LogonTimeout, [&hub] { LogonTimeoutProc(hub); });
    rt.display.UpdateConnectMenus();
    rt.plugins.CallPluginConnectNotifications(kKind, true);
    hub.sockets.wsUDP.SetRemote(socket.RemoteHostIP(), socket.RemotePort());
    SettleServerKind(hub);
    SettleProduct(rt);
    OpenLogonServiceIfDue(hub);

    if (const auto& proxy = hub.attempt.proxy) {
        AddConnectStatus(rt, kKind, kGreen, fmt::format("Connected to {} server!", ProxyName(proxy->method)));
        hub.battleNetProxy.Start(proxy->method, proxy->targetHost, proxy->targetPort);
    } else {
        OnServerReached(hub);
    }
}

void wsBNCS_OnDataArrival(clsQerlBotv3& hub) {
    Runtime& rt = hub.rt;
    if (hub.battleNetProxy.IsPending()) {
        if (!hub.battleNetProxy.Receive())
            return;
        hub.bncs.connection.proxiedServer = hub.battleNetProxy.Target();
        OnServerReached(hub);
    }
    NoteSignOfLife(rt, kKind);
    if (rt.lasting.ProductIndex == kCHAT)
        CutLines(rt, hub.sockets.wsBNCS, "chat gateway",
                 [&](std::string_view line) { bncs::ParseTextLine(hub.bncs, line); });
    else
        CutMessages(rt, hub.sockets.wsBNCS, kBNCSFraming,
                    [&](std::string_view message) { bncs::HandleBNCSMessage(hub.bncs, message); });
}

void wsBNCS_OnClose(clsQerlBotv3& hub) {
    Runtime& rt = hub.rt;
    AbandonHandshake(hub);
    // After a time-out the close routine has run already, and the proxy is no longer marked as in use.
    hub.Socks4Fallback = IsStuckAtProxy(hub) && hub.attempt.proxy->method == kSocks5 && hub.bncs.connection.ProxyInUse;
    if (hub.Socks4Fallback) {
        if (!rt.links[kKind].silent)
            AddChat(rt, kGrey, "SOCKS method 5 failed, trying method 4...");
        if (std::size_t& cursor = hub.bncs.profile.proxyRotation.SOCKSCursor; cursor > 0)
            --cursor;
    } else {
        ReportDisconnect(rt, kKind,
                         IsStuckAtProxy(hub) ? fmt::format("{} server", ProxyName(hub.attempt.proxy->method))
                                             : "Battle.net");
    }
    RestartConnection(hub, kKind);
}

void wsBNCS_OnError(clsQerlBotv3& hub, int number) {
    AbandonHandshake(hub);
    ReportFailure(hub.rt, kKind, IsStuckAtProxy(hub) ? ProxyName(hub.attempt.proxy->method) : "Battle.net", number);
    hub.Socks4Fallback = false;
    bncs::CloseBNCSConnection(hub.bncs);
    FixBNCSConnection(hub, true);
}

} // namespace

const SocketEvents kBattleNetEvents{&Sockets::wsBNCS, wsBNCS_OnConnect, wsBNCS_OnDataArrival, wsBNCS_OnClose,
                                    wsBNCS_OnError};

} // namespace qerl::hub
