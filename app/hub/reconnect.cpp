/*
 * Decides when a failed connection is tried again. The Fix functions count the failure in the link
 * and start the route's timer with a delay that grows from one failure to the next; the Proc
 * functions open the connection when it fires. `RestartConnection` closes first and then
 * schedules, and the functions for a fresh start clear the counts before that. While a socket is
 * still closing, its close event usually does the scheduling, so that one failure is counted once.
 */
#include "app/hub/reconnect.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/trace.h"
#include "app/hub/connect.h"
#include "app/hub/routes.h"

#include <algorithm>
#include <utility>

namespace qerl::hub {
namespace {

struct BackOff {
    Ticks window;     // a failure later than this after the last one starts a new count
    int mostAttempts; // after these the delay stops growing and the connection goes silent
};

constexpr BackOff kBattleNetBackOff{600'000, 8};
constexpr BackOff kUsualBackOff{70'000, 9};
constexpr int kUsualBaseExponent = 6;
constexpr int kUnreachedExponent = 4; // attempts that never get to the server cannot annoy it
constexpr int kLargestExponent = 20;
constexpr int kThirdPartyDelay = 1000;
constexpr int kJitter = 1000;

// Stays between 1 and 1,048,576, so a large exponent cannot overflow: 25 gives the same as 20.
int PowerOfTwo(int exponent) {
    return 1 << std::clamp(exponent, 0, kLargestExponent);
}

void CountAttempt(clsQerlBotv3& hub, ConnectionKind kind, const BackOff& backOff) {
    Runtime& rt = hub.rt;
    Link& link = rt.links[kind];
    // The exchange stores the present time and yields the previous failure's, so the window runs
    // from one failure to the next: ten minutes for Battle.net, 70 seconds for the others.
    if (MillisecondsSince(rt, std::exchange(hub.LastReconnectTime[kind], GetPreciseTicks(rt))) > backOff.window)
        ResetReconnectCounts(rt, kind);
    // With a limit of 8, the first eight failures raise both counts. The ninth makes the link
    // silent and says so once, and later ones add nothing.
    if (link.reconnectAttempts < backOff.mostAttempts) {
        ++link.reconnectAttempts;
        ++link.reconnectExponent;
        link.silent = false;
    } else if (!std::exchange(link.silent, true)) {
        AddChat(rt, kGrey,
                fmt::format("Future attempts to connect to {} will be performed silently...", RouteOf(kind).name));
    }
}

void Reconnect(clsQerlBotv3& hub, ConnectionKind kind) {
    // Tried again at the next tick: a logon service that closes in chat schedules nothing once it has closed.
    if (SocketOf(hub, kind).State() == SocketState::Closing)
        return;
    // Stopped only now, because the return above counts on the next tick.
    hub.rt.timers.StopTimer(RouteOf(kind).reconnectTimer);
    OpenConnection(hub, kind);
}

// The random part keeps programs that lost a server together from all coming back at the same
// moment.
void Schedule(clsQerlBotv3& hub, ConnectionKind kind, int delay) {
    hub.rt.timers.StartTimer(delay + hub.rt.random.Below(kJitter), RouteOf(kind).reconnectTimer,
                             [&hub, kind] { RouteOf(kind).reconnect(hub); });
}

/// The close event that is on its way will schedule the attempt; doing so now as well would count one failure twice.
bool IsLeftToCloseEvent(clsQerlBotv3& hub, ConnectionKind kind) {
    // In chat, the logon service's close event schedules nothing, so the caller has to do it.
    const bool closeReconnects = kind != ConnectionKind::LogonService || !hub.rt.bnet.InChat;
    return SocketOf(hub, kind).State() == SocketState::Closing && closeReconnects;
}

void FixUsualConnection(clsQerlBotv3& hub, ConnectionKind kind) {
    if (IsLeftToCloseEvent(hub, kind))
        return;
    CountAttempt(hub, kind, kUsualBackOff);
    // Grows with the attempts, from 2^7 = 128 ms after the first failure to 2^15 = 32,768 ms after
    // the ninth, plus the random part.
    Schedule(hub, kind, PowerOfTwo(hub.rt.links[kind].reconnectAttempts + kUsualBaseExponent));
}

void StartOver(clsQerlBotv3& hub, ConnectionKind kind) {
    ResetReconnectCounts(hub.rt, kind);
    RestartConnection(hub, kind);
}

} // namespace

// `afterError` matters only for a direct attempt that did not reach the server: its exponent may
// still grow, but not beyond 4.
void FixBNCSConnection(clsQerlBotv3& hub, bool afterError) {
    constexpr auto kKind = ConnectionKind::BattleNet;
    if (IsLeftToCloseEvent(hub, kKind))
        return;
    Runtime& rt = hub.rt;
    CountAttempt(hub, kKind, kBattleNetBackOff);
    // A reference, so a lowered exponent is also where the next failure goes on from.
    int& exponent = rt.links[kKind].reconnectExponent;
    // A proxy that has not opened the tunnel gives the same exponent each time, however many
    // attempts there were.
    if (hub.attempt.proxy && !hub.battleNetProxy.IsAccepted())
        exponent = kUnreachedExponent;
    else if (!hub.attempt.proxy && !hub.attempt.BNCSConnected && afterError)
        exponent = std::min(exponent, kUnreachedExponent);
    // Has to follow the checks above, which still read the attempt that failed.
    if (hub.sockets.wsBNCS.IsIdle())
        hub.attempt = {};
    MarkTerminated(rt, kKind, MonitorChannel::BattleNet);
    // An exponent of 4 with a `ReconnectDelta` of 8 waits 2^12 = 4096 ms plus the random part.
    // Third-party servers get a fixed second instead.
    Schedule(hub, kKind,
             rt.settings.UsingThirdPartyServer ? kThirdPartyDelay : PowerOfTwo(exponent + rt.settings.ReconnectDelta));
}

void FixBNLSConnection(clsQerlBotv3& hub) {
    FixUsualConnection(hub, ConnectionKind::LogonService);
}

void FixBotNetConnection(clsQerlBotv3& hub) {
    FixUsualConnection(hub, ConnectionKind::BotNet);
    // Done even if the scheduling was left to the close event, unlike for Battle.net, where that
    // returns early.
    MarkTerminated(hub.rt, ConnectionKind::BotNet, MonitorChannel::BotNet);
}

void FixIRCConnection(clsQerlBotv3& hub) {
    FixUsualConnection(hub, ConnectionKind::IRC);
}

void ReconnectBNCSProc(clsQerlBotv3& hub) {
    Reconnect(hub, ConnectionKind::BattleNet);
    OpenLogonServiceIfDue(hub);
}

void ReconnectBNLSProc(clsQerlBotv3& hub) {
    Reconnect(hub, ConnectionKind::LogonService);
}

void ReconnectBotNetProc(clsQerlBotv3& hub) {
    Reconnect(hub, ConnectionKind::BotNet);
}

void ReconnectIRCProc(clsQerlBotv3& hub) {
    Reconnect(hub, ConnectionKind::IRC);
}

// If the socket is still closing after the first call, the second one leaves the scheduling to the
// close event.
void RestartConnection(clsQerlBotv3& hub, ConnectionKind kind) {
    RouteOf(kind).close(hub);
    RouteOf(kind).scheduleReconnect(hub);
}

// Leaves `silent` as it is; the next counted failure clears it.
void ResetReconnectCounts(Runtime& rt, ConnectionKind kind) {
    rt.links[kind].reconnectAttempts = 0;
    rt.links[kind].reconnectExponent = 0;
}

void ReconnectBattleNet(clsQerlBotv3& hub) {
    StartOver(hub, ConnectionKind::BattleNet);
    StartOver(hub, ConnectionKind::LogonService);
}

void ReconnectBotNet(clsQerlBotv3& hub) {
    StartOver(hub, ConnectionKind::BotNet);
}

void ReconnectIRC(clsQerlBotv3& hub) {
    StartOver(hub, ConnectionKind::IRC);
}

void ConnectTimeoutProc(clsQerlBotv3& hub) {
    hub.Socks4Fallback = false;
    RestartConnection(hub, ConnectionKind::BattleNet);
}

void LogonTimeoutProc(clsQerlBotv3& hub) {
    // A silent link reports the time-out only if `ServerToken` is not 0.
    if (!hub.rt.links[ConnectionKind::BattleNet].silent || hub.bncs.connection.logon.ServerToken != 0)
        AddChat(hub.rt, kRed, "Logon to Battle.net timed out!");
    RestartConnection(hub, ConnectionKind::BattleNet);
    // A logon service that has stopped answering would hold up every later logon too.
    constexpr auto kService = ConnectionKind::LogonService;
    const bool serviceSilent = MillisecondsSince(hub.rt, hub.rt.links[kService].LastReceiveTime) >= kLogonTimeout;
    // A service that is authorized and was heard from within `kLogonTimeout` keeps its connection.
    if (hub.sockets.wsBNLS.IsConnected() && (!hub.services.logonService.BNLSAuthorized || serviceSilent))
        RestartConnection(hub, kService);
}

} // namespace qerl::hub
