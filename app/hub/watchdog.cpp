/*
 * Runs two periodic timers that look after connections already made. The faster one keeps the
 * logon service awake outside chat and starts the slower, which looks at Battle.net, BotNet and
 * IRC in turn and then saves the chat history. A connection that has been silent too long is ended
 * and reconnected; one that stands may be sent something to keep it going. The time stamps in the
 * runtime's links decide both silence and time online.
 */
#include "app/hub/watchdog.h"

#include "app/bncs/chat/requests.h"
#include "app/bncs/chat/send_chat.h"
#include "app/bncs/logon/message_builder.h"
#include "app/botnet/connection.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"
#include "app/hub/connect.h"
#include "app/hub/reconnect.h"
#include "app/hub/routes.h"
#include "app/hub/socket_events.h"
#include "app/irc/connection.h"
#include "app/profile/record_lists.h"
#include "app/services/logon_service.h"

#include <utility>

namespace qerl::hub {
namespace {

constexpr Ticks kMinute = 60'000;
constexpr Ticks kHour = 60 * kMinute;
constexpr int kKeepAliveInterval = 83'500;
// The counters are raised before they are compared, so a chore comes on the fourth run: 4 times
// 83.5 s, or about five and a half minutes.
constexpr int kRunsBetweenChores = 3;
constexpr int kMostMutedReconnects = 2;
constexpr int kMostInvisibleChecks = 40;

Ticks TimeOnline(const Runtime& rt, ConnectionKind kind) {
    return MillisecondsSince(rt, rt.links[kind].OnlineSince);
}

/// Whether a reconnect is likely to land on another entry of the list.
bool HasPlentyToChoose(std::string_view list) {
    // Four entries are enough: "a,b,c,d" passes, "a,b,c" does not.
    return Split(list, ",").size() > 3;
}

/// True when the connection stands and has not been silent for longer than the limit. One that has is ended.
bool CheckAlive(clsQerlBotv3& hub, ConnectionKind kind, std::string_view name, Ticks limit) {
    if (!SocketOf(hub, kind).IsConnected())
        return false;
    if (MillisecondsSince(hub.rt, hub.rt.links[kind].LastReceiveTime) <= limit)
        return true;
    ReportConnectError(hub.rt, name, kConnectionTimedOut);
    ReconnectSocket(hub, kind);
    return false;
}

void EndSilentPhaseIfSteady(Runtime& rt, ConnectionKind kind) {
    // After more than five minutes online, later failures and disconnects are printed again.
    if (TimeOnline(rt, kind) > 5 * kMinute)
        rt.links[kind].silent = false;
}

/// Notes a SOCKS proxy that has held up, and with "Scan SOCKS" goes on to try the next. The records name a
/// SOCKS version each, so an HTTP proxy has no place among them.
void RecordProxy(clsQerlBotv3& hub) {
    Runtime& rt = hub.rt;
    const auto& proxy = hub.attempt.proxy;
    // The exchange stands last, so the flag is set just when the other tests have passed, and a
    // proxy already recorded is not recorded again.
    if (!proxy || proxy->method == kHttpProxy ||
        TimeOnline(rt, ConnectionKind::BattleNet) <= rt.settings.ScanSOCKSDelta * kHour ||
        std::exchange(hub.attempt.proxyRecorded, true))
        return;
    AddChat(rt, kGrey, "Saving SOCKS record...");
    profile::AddSOCKSRecord(hub.bncs.profile, fmt::format("{}:{}:{}", proxy->method, proxy->host, proxy->port));
    if (rt.settings.ScanSOCKS && HasPlentyToChoose(rt.settings.SOCKS))
        ReconnectSocket(hub, ConnectionKind::BattleNet);
}

bool LooksMuted(const clsQerlBotv3& hub) {
    const ProfileSettings& settings = hub.rt.settings;
    // A reconnect helps if another server or proxy may be picked. The limit of 2 keeps a Void with
    // some other cause from leading to reconnects without end.
    return hub.bncs.channels.VoidAtLogon && hub.bncs.channels.MutedReconnects < kMostMutedReconnects &&
           TimeOnline(hub.rt, ConnectionKind::BattleNet) > 2 * kMinute &&
           (HasPlentyToChoose(settings.Server.host) || HasPlentyToChoose(settings.SOCKS));
}

/// The server answers with the channel's users, which also shows up the invisible ones.
void UnignoreSelf(clsQerlBotv3& hub) {
    bncs::EventState& events = hub.bncs.connection.events;
    events.InvisibleCheckActive = true;
    // Past 40 the count starts over: 40 stays, 41 becomes 0.
    if (events.InvisibleCheckCount > kMostInvisibleChecks)
        events.InvisibleCheckCount = 0;
    bncs::SendChat(hub.bncs, "/unignore " + MangleName(hub.rt, hub.rt.bnet.UniqueName));
}

void ProbeBattleNet(clsQerlBotv3& hub) {
    Runtime& rt = hub.rt;
    const std::string& home = rt.settings.HomeChannel;
    // The order matters: in the Void or a silent channel, a connection that looks muted is dropped
    // before any attempt to go home. The file time is the last resort, wanted for the traffic it
    // causes.
    if (!EqualsIgnoreCase(rt.bnet.CurrentChannel, kTheVoid) && !(rt.bnet.CurrentChannelFlags & kChannelSilent)) {
        UnignoreSelf(hub);
    } else if (LooksMuted(hub)) {
        AddChat(rt, kRed, "This connection appears to be muted!");
        ++hub.bncs.channels.MutedReconnects;
        ReconnectSocket(hub, ConnectionKind::BattleNet);
    } else if (rt.settings.StayHome && !home.empty() && !EqualsIgnoreCase(rt.bnet.CurrentChannel, home)) {
        bncs::JoinChannel(hub.bncs, home);
    } else if (hub.bncs.connection.send.ChatReady) {
        bncs::RequestFileTime(hub.bncs, "icons.bni", 0);
    }
}

void WatchBattleNet(clsQerlBotv3& hub) {
    constexpr auto kKind = ConnectionKind::BattleNet;
    Runtime& rt = hub.rt;
    if (!rt.bnet.InChat) // until then, the logon time-out watches over it
        return;
    if (rt.program.ShowTrayIcon)
        rt.display.UpdateTrayIcon();
    // With a run every 83.5 s, a silent connection still passes at 83.5 s and 167 s and is ended
    // at 250.5 s, the first run past 4 minutes. kCHAT gets 8.
    if (!CheckAlive(hub, kKind, "Battle.net", (rt.lasting.ProductIndex == kCHAT ? 8 : 4) * kMinute))
        return;
    RecordProxy(hub);
    // A connection that drops sooner keeps its count of failures, and with it the longer delay
    // before the next attempt.
    if (TimeOnline(rt, kKind) > 6 * kMinute)
        ResetReconnectCounts(rt, kKind);
    // RecordProxy may just have ended the connection to try another proxy.
    if (hub.sockets.wsBNCS.IsConnected())
        ProbeBattleNet(hub);
}

void WatchBotNet(clsQerlBotv3& hub) {
    Runtime& rt = hub.rt;
    // A connection that is not logged on is still timed for silence, but gets no keep-alive.
    if (!CheckAlive(hub, ConnectionKind::BotNet, "BotNet", rt.settings.BotNetTimeoutDelta * kMinute) ||
        !rt.botnet.BotNetLoggedOn)
        return;
    EndSilentPhaseIfSteady(rt, ConnectionKind::BotNet);
    if (++hub.BotNetStatsTicks <= kRunsBetweenChores)
        return;
    hub.BotNetStatsTicks = 0;
    botnet::SendBotNetStatsUpdate(hub.botnet, botnet::StatsUpdate::KeepAlive);
}

void WatchIRC(clsQerlBotv3& hub) {
    Runtime& rt = hub.rt;
    if (!CheckAlive(hub, ConnectionKind::IRC, rt.lasting.IRCNetworkName, 10 * kMinute) || !rt.irc.IRCRegistered)
        return;
    EndSilentPhaseIfSteady(rt, ConnectionKind::IRC);
    irc::SendIRCLine(hub.irc, "PING :" + rt.irc.IRCServerName);
}

void SaveHistoryIfDue(clsQerlBotv3& hub) {
    // ChatWritten is cleared once the count is past 3 and not before, so chat waiting to be saved
    // is not forgotten. With nothing written the count goes on rising, and the first run after new
    // chat saves at once.
    if (++hub.HistorySaveTicks <= kRunsBetweenChores || !std::exchange(hub.rt.output.ChatWritten, false))
        return;
    hub.HistorySaveTicks = 0;
    hub.ports.SaveHistory();
}

void KeepLogonServiceAlive(clsQerlBotv3& hub) {
    if (!hub.rt.bnet.InChat && hub.services.logonService.BNLSAuthorized)
        services::SendBNLSMessage(hub.services, services::kBnlsKeepAlive);
}

/// A duty that fails must not keep the watchdog from the others.
void Guard(clsQerlBotv3& hub, std::string_view procedure, void (*duty)(clsQerlBotv3&)) {
    try {
        duty(hub);
    } catch (const std::exception& error) {
        // A message left half built when the duty threw would otherwise run into the next one.
        hub.rt.packet.ClearBuffer();
        AddChat(hub.rt, kRed, fmt::format("Error {}! [True] {}", procedure, error.what()));
    }
}

} // namespace

void StartWatchdog(clsQerlBotv3& hub) {
    const int seconds = 30 + hub.rt.random.Below(30);
    hub.rt.timers.StartTimer(seconds * 1000, TimerId::BNLSKeepAlive, [&hub] { BNLSKeepAliveProc(hub); });
}

void BNLSKeepAliveProc(clsQerlBotv3& hub) {
    // Comes by on each run, but leaves the slower timer alone once it is going.
    if (!hub.rt.timers.IsRunning(TimerId::KeepAlive))
        hub.rt.timers.StartTimer(kKeepAliveInterval, TimerId::KeepAlive, [&hub] { KeepAliveProc(hub); });
    Guard(hub, "BNLSKeepAliveProc", KeepLogonServiceAlive);
}

void KeepAliveProc(clsQerlBotv3& hub) {
    for (const auto duty : {WatchBattleNet, WatchBotNet, WatchIRC, SaveHistoryIfDue})
        Guard(hub, "KeepAliveProc", duty);
}

} // namespace qerl::hub
