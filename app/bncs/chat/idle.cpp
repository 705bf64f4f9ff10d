/*
 * Tracks how long the user has been idle and sends the chat lines that follow from it: away
 * messages, filler words and the idle message. A one-minute timer raises IdleMinutes, and
 * NetResetAwayIdle sets it back on activity and withdraws an away state that idling caused.
 * AwayByIdle links the two, since it records that the current away text came from the timer.
 * Channel talk is counted separately in SendAntiIdleFiller, whose talk counter the idle message in
 * home_channel.cpp also needs.
 */
#include "app/bncs/chat/idle.h"

#include "app/bncs/chat/home_channel.h"
#include "app/bncs/chat/send_chat.h"
#include "app/bncs/chat/servers.h"
#include "app/bncs/logon/connection.h"
#include "app/foundation/durations.h"
#include "app/foundation/fill_in.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace qerl::bncs {
namespace {

constexpr int kIdleCounterInterval = 60'000;
constexpr int kHomeChannelInterval = 203'000;
constexpr int kMinutesUntilAway = 5;
constexpr std::string_view kAutoAwayMessage = "Not available";

constexpr std::string_view kFillerWords[] = {"hmm", "hrm", "hmmm", "hrmmm"};
constexpr int kLinesUntilFiller = 45;
constexpr int kHeadStartAfterFiller = 10;
constexpr int kHeadStartAfterActivity = 5;
constexpr Ticks kQuietBeforeFiller = 300'000;

constexpr std::size_t kMaxIdleMessageLength = 200;

void IdleCounterProc(Session& session) {
    IdleState& idle = session.idle;
    // NetResetAwayIdle can leave -1 here, which counts as 0, so the first tick gives 1 in either
    // case.
    idle.IdleMinutes = std::max(idle.IdleMinutes, 0) + 1;
    // Holds on every tick from the fifth minute on, so the away text is sent again each minute
    // with the new idle time.
    if (session.rt.settings.AwayIdle && idle.IdleMinutes >= kMinutesUntilAway) {
        idle.AwayByIdle = true;
        SendAwayMessage(session);
    }
}

void StartIdleCounter(Session& session) {
    session.rt.timers.StartTimer(kIdleCounterInterval, TimerId::IdleCounter, [&session] { IdleCounterProc(session); });
}

std::string IdleAwayText(const IdleState& idle) {
    // The automatic text is not a reason the user gave, so it is left out in front of the idle
    // time.
    const bool hasReason = !idle.AwayMessage.empty() && idle.AwayMessage != kAutoAwayMessage;
    return fmt::format("{}Bot has been idle for {}.", hasReason ? idle.AwayMessage + " - " : "",
                       FormatDuration(idle.IdleMinutes, false));
}

std::string ServerUptimeText(const Session& session) {
    const auto minutes = TrustedServerUptime(session);
    const std::string text = minutes ? FormatDuration(*minutes, false) : "";
    return text.empty() ? "<not computed>" : text;
}

} // namespace

void StartChatTimers(Session& session) {
    // Both timer callbacks hold a reference to the session, so it must outlive the timers.
    StartIdleCounter(session);
    session.rt.timers.StartTimer(kHomeChannelInterval, TimerId::HomeChannel, [&session] { HomeChannelProc(session); });
}

void NetResetAwayIdle(Session& session) {
    Runtime& rt = session.rt;
    IdleState& idle = session.idle;
    RestartFillerCount(session);
    idle.IdleMinutes = 0;
    // Stopping comes before the chat check, so the counter stays off outside chat. Starting it
    // again below gives the first idle minute its full length.
    rt.timers.StopTimer(TimerId::IdleCounter);
    if (!rt.bnet.InChat)
        return;
    StartIdleCounter(session);
    if (rt.settings.AwayIdle && idle.AwayByIdle) {
        idle.IdleMinutes = -1;
        idle.AwayByIdle = false;
        // Replaces the idle text with the user's own away message if there is one; otherwise a
        // bare /away goes out.
        SendChat(session, idle.AwayMessage.empty() ? "/away" : "/away " + idle.AwayMessage);
    }
}

void SendAwayMessage(Session& session) {
    IdleState& idle = session.idle;
    if (!session.rt.bnet.InChat)
        return;
    // The idle text takes precedence over AwayMessage, which stays stored for NetResetAwayIdle to
    // send again.
    if (idle.AwayByIdle) {
        SendChat(session, "/away " + IdleAwayText(idle));
        return;
    }
    if (idle.AwayMessage.empty() && idle.AwayPending && !idle.IsAway && session.rt.settings.AutoAway) {
        idle.AwayMessage = kAutoAwayMessage;
        idle.AwayPending = false;
    }
    if (!idle.AwayMessage.empty())
        SendChat(session, "/away " + idle.AwayMessage);
}

void SendAntiIdleFiller(Session& session) {
    Runtime& rt = session.rt;
    IdleState& idle = session.idle;
    // Stops at the largest int, because one more step would overflow.
    if (idle.IdleTalkCounter < std::numeric_limits<int>::max())
        ++idle.IdleTalkCounter;
    // The second count moves only while CountIdle is on, whereas the talk counter above always
    // does.
    if (!rt.settings.CountIdle || ++idle.FillerTalkCount < kLinesUntilFiller)
        return;
    // The five minutes run from the later of the last filler and the user's own last line.
    if (MillisecondsSince(rt, std::max(idle.LastFillerTime, idle.LastOwnChatTime)) > kQuietBeforeFiller) {
        SendChat(session, kFillerWords[rt.random.Below(std::size(kFillerWords))]);
        idle.LastFillerTime = GetPreciseTicks(rt);
    }
    // Restarts even when no word was sent. A start of 0 to 9 puts the next chance 36 to 45 lines
    // away.
    idle.FillerTalkCount = rt.random.Below(kHeadStartAfterFiller);
}

void RestartFillerCount(Session& session) {
    // A start of 0 to 4 means that 41 to 45 more lines are needed after activity.
    session.idle.FillerTalkCount = session.rt.random.Below(kHeadStartAfterActivity);
}

bool IsFillerWord(std::string_view line) {
    return std::ranges::find(kFillerWords, line) != std::end(kFillerWords);
}

std::optional<int> TrustedServerUptime(const Session& session) {
    const int minutes = GetServerUptime(session.rt, GetServerIP(session, false));
    // The UDP value counts the server's connections, of which a server has more than it has minutes.
    const bool plausible = minutes > 0 && minutes < static_cast<std::int32_t>(session.connection.logon.UDPValue);
    // TrustRestartDate skips the check altogether, so the minutes returned may then be zero or
    // negative.
    return plausible || session.idle.TrustRestartDate ? std::optional(minutes) : std::nullopt;
}

void SendIdleMessage(Session& session) {
    const Runtime& rt = session.rt;
    const Ticks online = MillisecondsSince(rt, rt.links[ConnectionKind::BattleNet].OnlineSince);
    // The template is cut to 200 characters before the placeholders are filled in, so the line
    // sent can be longer than that.
    SendChat(session, FillIn(Mid(rt.settings.IdleMessage, 0, kMaxIdleMessageLength),
                             {{"%idle%", FormatDuration(std::max(session.idle.IdleMinutes, 0), false)},
                              {"%online%", FormatDurationMs(rt.core, online)},
                              {"%uptime%", FormatDurationMs(rt.core, GetPreciseTicks(rt))},
                              {"%server%", ServerUptimeText(session)}}));
}

} // namespace qerl::bncs
