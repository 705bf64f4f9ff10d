/*
 * Does the periodic work of a session that is in chat, one pass for each call of HomeChannelProc.
 * A pass may rejoin the home channel, counts one tick towards the idle message, requests a banner
 * once chat is ready and ages the chat bubbles. The idle message depends on counters in the
 * session's IdleState that idle.cpp also changes. Outside chat a pass does nothing, so the ticks
 * stand still.
 */
#include "app/bncs/chat/home_channel.h"

#include "app/bncs/chat/bubbles.h"
#include "app/bncs/chat/idle.h"
#include "app/bncs/logon/message_builder.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/date_format.h"
#include "app/foundation/text.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

constexpr int kMaxHomeReturnNotices = 8;

// What must have passed since the last idle message before the next.
constexpr std::size_t kShortestIdleMessage = 3;
constexpr int kIdleMinutesNeeded = 30;
constexpr int kTalkLinesNeeded = 50;
constexpr int kTicksNeeded = 50;
constexpr int kTicksWithoutQuiet = 100; // after these, the channel need not fall quiet first
constexpr int kMaxTicks = 999;
constexpr int kLeastQuietMinutes = 6;
constexpr int kRandomSpread = 20;
constexpr Ticks kMinute = 60'000;

void ReturnHome(Session& session) {
    Runtime& rt = session.rt;
    const std::string& home = rt.settings.HomeChannel;
    const std::string& current = rt.bnet.CurrentChannel;
    if (!rt.settings.StayHome || home.empty() || EqualsIgnoreCase(home, current) || current == kTheVoid)
        return;
    int& notices = session.connection.events.HomeReturnNotices;
    // The limit applies to the notice only; the channel is joined again however often this
    // happens.
    if (notices < kMaxHomeReturnNotices) {
        ++notices;
        AddChat(rt, kGrey, "Returning to home channel...");
    }
    JoinChannel(session, home);
}

bool IsIdleMessageDue(const Runtime& rt, const IdleState& idle) {
    // AntiIdleMinutes must be drawn before this test, since at 0 almost any pause would count as
    // quiet.
    const bool quiet = MillisecondsSince(rt, idle.LastChannelTalkTime) > idle.AntiIdleMinutes * kMinute;
    // All limits are strict: at least 31 idle minutes, 51 talk lines and 51 ticks are needed. At
    // one tick every 203 seconds, 51 ticks take almost three hours; from 101 ticks on, the quiet
    // is no longer required.
    return (quiet || idle.IdleMessageCounter > kTicksWithoutQuiet) && idle.IdleMinutes > kIdleMinutesNeeded &&
           idle.IdleTalkCounter > kTalkLinesNeeded && idle.IdleMessageCounter > kTicksNeeded;
}

void CountTowardsIdleMessage(Session& session) {
    Runtime& rt = session.rt;
    IdleState& idle = session.idle;
    // Zero means that no quiet time has been drawn yet; the draw gives 6 to 25 minutes.
    if (idle.AntiIdleMinutes == 0)
        idle.AntiIdleMinutes = kLeastQuietMinutes + rt.random.Below(kRandomSpread);
    if (rt.settings.IdleMessage.size() < kShortestIdleMessage)
        return;
    idle.IdleMessageCounter = std::min(idle.IdleMessageCounter + 1, kMaxTicks);
    if (!IsIdleMessageDue(rt, idle))
        return;
    SendIdleMessage(session);
    // The random head start of 0 to 19 ticks varies the gap between messages, and the zero below
    // makes the next pass draw a new quiet time.
    idle.IdleMessageCounter = rt.random.Below(kRandomSpread);
    idle.IdleTalkCounter = 0;
    idle.AntiIdleMinutes = 0;
    RestartFillerCount(session);
}

void RequestAdBanner(Session& session) {
    Runtime& rt = session.rt;
    InsertClientCodes(rt)
        .InsertDWORD(session.CurrentAdId)
        .InsertDWORD(static_cast<std::uint32_t>(LocalNow(rt)))
        .SendBNCSPacket(session.socket, kSidAdBanner);
}

} // namespace

void HomeChannelProc(Session& session) {
    if (!session.rt.bnet.InChat)
        return;
    ReturnHome(session);
    session.connection.events.HomeRejoinPending = false;
    CountTowardsIdleMessage(session);
    if (session.connection.send.ChatReady)
        RequestAdBanner(session);
    // A fresh bubble is gone at the third pass, roughly 7 to 10 minutes after the user spoke.
    AgeChannelUserKeys(session);
}

} // namespace qerl::bncs
