/*
 * Takes lines of talk and server commands and decides whether they go out at once or wait in
 * `SendQueue`. SendChat turns each into a single line first; users exempt from the flood limits
 * bypass the queue, and for the others SendQueueProc does the sending. A line of talk is printed
 * locally by ShowOwnChat when it is sent, not when it is entered: here for exempt users, in the
 * send queue for the rest.
 */
#include "app/bncs/chat/send_chat.h"

#include "app/bncs/chat/color_codes.h"
#include "app/bncs/chat/encodings.h"
#include "app/bncs/chat/send_queue.h"
#include "app/bncs/events/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

constexpr std::size_t kSafeQueueLength = 5;
constexpr std::size_t kMaxQueueLength = 1000; // about an hour of sending

/// Makes room for a server command; false when the same command is already waiting.
bool AdmitCommand(std::deque<std::string>& queue, std::string_view command) {
    if (queue.size() < kSafeQueueLength)
        return std::ranges::none_of(queue, [&](const auto& waiting) { return EqualsIgnoreCase(waiting, command); });
    queue.pop_front();
    return true;
}

void Enqueue(Session& session, std::string line) {
    Runtime& rt = session.rt;
    auto& queue = session.connection.send.SendQueue;
    // Talk is not subject to this rule, so the same line may be said twice.
    if (rt.settings.SafeChatQueue && line.starts_with('/') && !AdmitCommand(queue, line))
        return;
    if (queue.size() < kMaxQueueLength)
        queue.push_back(std::move(line));
    else
        AddChat(rt, kRed, "Too many lines are waiting to be sent!");
}

} // namespace

std::string KeepOnOneLine(std::string_view text) {
    std::string line(text);
    // One character replaces one, so the length, and with it the flood cost, stays the same.
    std::ranges::replace_if(line, [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, '.');
    return line;
}

void SendChat(Session& session, std::string_view line) {
    Runtime& rt = session.rt;
    if (!rt.bnet.InChat) {
        AddChat(rt, kRed, "You are not connected to Battle.net!");
        return;
    }
    const bool isTalk = !line.starts_with('/');
    if (isTalk)
        session.connection.events.InvisibleCheckActive = false;

    std::string safeLine = KeepOnOneLine(line);
    if (IsSpecialUser(rt.bnet.OwnUserFlags)) { // exempt from the flood limits
        if (isTalk)
            ShowOwnChat(rt, safeLine);
        TransmitChat(session, safeLine);
        return;
    }
    Enqueue(session, std::move(safeLine));
    // A running timer means that an earlier line is still held back; the new one then waits its
    // turn behind it.
    if (!rt.timers.IsRunning(TimerId::SendQueue))
        SendQueueProc(session);
}

void ShowOwnChat(Runtime& rt, std::string_view line) {
    const std::string name = CleanText(rt.core, rt.bnet.UniqueName);
    // Three readings are tried in turn: an encoded line, one with colour codes, and plain text,
    // which goes through CleanText.
    if (const auto decoded = DecodeChatLine(rt, line, rt.bnet.UniqueName))
        AddTalkLine(rt, decoded->tag, false, name, decoded->text, 0);
    else if (!ShowColorCodedChat(rt, name, 0, line, false))
        AddTalkLine(rt, "", false, name, CleanText(rt.core, line), 0);
}

void AutoDesignate(Session& session, std::string_view heir) {
    // The name is looked up once, when the lambda is made, and not again for each row of the
    // channel.
    const auto isHeir = [name = LookupName(heir)](const ChannelRow& row) { return EqualsIgnoreCase(row.name, name); };
    if (std::ranges::any_of(session.rt.lists.channel, isHeir))
        SendChat(session, "/designate " + MangleName(session.rt, heir));
}

} // namespace qerl::bncs
