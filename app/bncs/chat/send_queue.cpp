/*
 * Sends the waiting lines one by one, held back by two brakes: an estimate of what the server's
 * flood protection still counts against us, and a probe after each line whose answer shows that
 * the line was taken. SendQueueProc keeps trying the oldest line until the queue is empty or a
 * wait is needed, and then arms the timer to call itself again. OpenChatGate resumes the work as
 * soon as the probe is answered. The flood estimate is kept per session, so a new connection does
 * not clear it.
 */
#include "app/bncs/chat/send_queue.h"

#include "app/bncs/chat/idle.h"
#include "app/bncs/chat/requests.h"
#include "app/bncs/chat/send_chat.h"
#include "app/bncs/events/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

constexpr std::uint32_t kEventOwnTalk = 0; // the WebChannel's own number; no server sends it

struct FloodProfile {
    int millisecondsPerByte;
    int allowance;
};

constexpr FloodProfile kClassicChatApiProfile{8, 800};
constexpr FloodProfile kThirdPartyProfile{6, 1000};
constexpr FloodProfile kOfficialProfile{13, 600};

constexpr int kLineOverhead = 200;
constexpr int kFlatLineCost = 5; // where the server counts lines rather than bytes
constexpr int kGatePollInterval = 1000;
constexpr Ticks kProbePatience = 20'000;

constexpr std::uint32_t kProbeAfterCommand = 0;
constexpr std::uint32_t kProbeAfterTalk = 2;

FloodProfile CurrentProfile(const BattleNetState& bnet) {
    if (bnet.UsingClassicChatApi)
        return kClassicChatApiProfile;
    return bnet.UsingThirdPartyServer ? kThirdPartyProfile : kOfficialProfile;
}

// Only the official rule charges by length. A flat cost of 5 makes every line weigh 205 with the
// overhead, however long it is.
std::size_t LineCost(const BattleNetState& bnet, std::string_view line) {
    return bnet.UsingClassicChatApi || bnet.UsingThirdPartyServer ? kFlatLineCost : line.size();
}

// Even with nothing counted against us, a line needs its cost plus the overhead to fit the
// allowance. On an official server that leaves 600 - 200 = 400 bytes; a longer line would block
// the queue for good.
bool CanEverPass(const BattleNetState& bnet, std::size_t cost) {
    return cost <= static_cast<std::size_t>(CurrentProfile(bnet).allowance - kLineOverhead);
}

bool IsTalkOrEmote(std::string_view line) {
    return !line.starts_with('/') || StartsWithIgnoreCase(line, "/me") || StartsWithIgnoreCase(line, "/emote");
}

/// The server answers in order, so the reply to this proves that the line before it was taken.
void SendProbe(Session& session, std::string_view line) {
    const Runtime& rt = session.rt;
    SendState& send = session.connection.send;
    // Third-party servers and the text gateway are not waited for: the gate stays open and only
    // the flood rule slows the queue. Elsewhere it shuts here until OpenChatGate is called or the
    // patience runs out.
    send.ChatReady = rt.bnet.UsingThirdPartyServer || rt.lasting.ProductIndex == kCHAT;
    send.probeTime = GetPreciseTicks(rt);
    RequestFileTime(session, kSendQueueProbe, IsTalkOrEmote(line) ? kProbeAfterTalk : kProbeAfterCommand);
}

/// A server that lacks the file may never answer the probe.
bool IsGateOpen(const Runtime& rt, const SendState& send) {
    return send.ChatReady || (send.probeTime && MillisecondsSince(rt, *send.probeTime) >= kProbePatience);
}

void SendQueuedLine(Session& session, const std::string& line) {
    Runtime& rt = session.rt;
    TransmitChat(session, line);
    SendProbe(session, line);
    if (line.starts_with('/'))
        return;
    ShowOwnChat(rt, line);
    // Filler words do not count as talk of our own, so they leave the time of the last real line
    // alone.
    if (!IsFillerWord(line))
        session.idle.LastOwnChatTime = GetPreciseTicks(rt);
    session.ports.SendWebChannelEvent({.eventId = kEventOwnTalk,
                                       .flags = rt.bnet.OwnUserFlags,
                                       .ping = rt.bnet.OwnPing,
                                       .name = LookupName(rt.bnet.UniqueName),
                                       .text = line});
}

/// Disposes of the oldest line, or returns how long to wait before trying again.
int TryOldestLine(Session& session) {
    Runtime& rt = session.rt;
    SendState& send = session.connection.send;
    const std::size_t cost = LineCost(rt.bnet, send.SendQueue.front());
    if (!CanEverPass(rt.bnet, cost)) {
        send.SendQueue.pop_front();
        AddChat(rt, kRed, fmt::format("Line is too long to send ({} characters)!", cost));
        return 0;
    }
    if (!rt.bnet.InChat || !IsGateOpen(rt, send))
        return kGatePollInterval;
    // This check must come last: when it returns 0 it has already booked the line, so asking while
    // the gate is shut would charge for a line that is not sent.
    if (const int delay = FloodDelay(session, static_cast<int>(cost)))
        return delay;

    const std::string line = std::move(send.SendQueue.front());
    send.SendQueue.pop_front();
    SendQueuedLine(session, line);
    return 0;
}

} // namespace

// `ByteCredit` is really a debt: it grows by the overhead and the cost of each line and drains by
// one per `millisecondsPerByte`. On an official server, two lines of 100 bytes sent together raise
// it from 0 to 300 and then 600, which is just allowed. A third would make 900, so the wait is 13
// * 300 = 3900 milliseconds.
int FloodDelay(Session& session, int cost) {
    const auto [millisecondsPerByte, allowance] = CurrentProfile(session.rt.bnet);
    FloodState& flood = session.flood;
    const Ticks drained = MillisecondsSince(session.rt, flood.LastSendTime) / millisecondsPerByte;
    // Draining no more than there is keeps the debt from going below 0, so a long silence earns
    // nothing extra.
    flood.ByteCredit -= static_cast<int>(std::min<Ticks>(drained, flood.ByteCredit));
    // Set even when the line has to wait, since the time up to now has just been drained and must
    // not count twice.
    flood.LastSendTime = GetPreciseTicks(session.rt);

    const int wanted = flood.ByteCredit + kLineOverhead + cost;
    if (wanted > allowance)
        return millisecondsPerByte * (wanted - allowance);
    flood.ByteCredit = wanted;
    return 0;
}

void SendQueueProc(Session& session) {
    TimerTable& timers = session.rt.timers;
    while (!session.connection.send.SendQueue.empty()) {
        if (const int delay = TryOldestLine(session)) {
            // The callback holds a reference, so the session must outlive the timer.
            timers.StartTimer(delay, TimerId::SendQueue, [&session] { SendQueueProc(session); });
            return;
        }
    }
    // SendChat takes a running timer as a sign that lines are held back, so it must not run once
    // the queue is empty.
    timers.StopTimer(TimerId::SendQueue);
}

void OpenChatGate(Session& session) {
    session.connection.send.ChatReady = true;
    SendQueueProc(session);
}

// Checks neither flood rule nor gate; that is up to the caller. The text gateway takes a bare line
// ending in CR LF, whose bytes are added to the traffic count here.
void TransmitChat(Session& session, std::string_view line) {
    Runtime& rt = session.rt;
    if (rt.lasting.ProductIndex != kCHAT) {
        rt.packet.InsertString(line).SendBNCSPacket(session.socket, kSidChatLine);
        return;
    }
    const std::string text = fmt::format("{}\r\n", line);
    SendRawData(rt, session.socket, MonitorChannel::BattleNet, text);
    rt.links[ConnectionKind::BattleNet].traffic.TotalBytesSent += text.size();
}

} // namespace qerl::bncs
