/*
 * Takes chat events off the wire and either handles them at once or holds them back until it is
 * clear that their user stays. OnChatEvent decodes a message, TakeChatEvent picks the route, and
 * Hold collects events of unlisted users in the connection's ShortVisitQueue. SpamDrainProc hands
 * that queue to HandleChatEvent, oldest first, called by the timer that Hold starts or by Hold
 * itself when the queue is full. A leave wipes what is held of its user, so a short visit shows
 * nothing.
 */
#include "app/bncs/events/intake.h"

#include "app/bncs/events/channel_list.h"
#include "app/bncs/events/handler.h"
#include "app/bncs/events/names.h"
#include "app/bncs/events/thinning.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/user_names.h"

#include <fmt/core.h>
#include <utility>

namespace qerl::bncs {
namespace {

/// A batch that grows to this size is released before its time.
constexpr std::size_t kMostHeldEvents = 1000;
constexpr std::size_t kProductCodeSize = 4;

bool CanBeHeld(const Runtime& rt, std::uint32_t id) {
    return id == kEventJoin || id == kEventLeave || id == kEventTalk || id == kEventUserFlags || id == kEventEmote ||
           (id == kEventUserShown && rt.bnet.ChannelListingDone);
}

/// Some servers announce a join with the bare product code and send the statstring after it.
bool MergeStatstring(ChatEvent& join, const ChatEvent& update) {
    // For example, a held text of "PX2D" takes over an update text of 20 characters, but an update
    // that is itself four characters long has nothing to add and is queued on its own.
    if (join.text.size() != kProductCodeSize || update.text.size() <= kProductCodeSize)
        return false;
    join.name = update.name;
    join.text = update.text;
    return true;
}

bool MergeFlags(ChatEvent& join, const ChatEvent& update) {
    if (join.flags == update.flags)
        return update.flags == 0 || update.text.size() == kProductCodeSize;
    // Copying the whole update also brings its event id, so the id is set back to a join. With an
    // empty text the join keeps its own statstring and takes the flags alone.
    if (!update.text.empty())
        join = update;
    join.eventId = kEventJoin;
    join.flags = update.flags;
    return true;
}

/// True when the held joins of the event's user now say all that the event does.
bool MergeIntoJoins(std::vector<HeldEvent>& queue, const HeldEvent& update) {
    const std::uint32_t id = update.event.eventId;
    if (id != kEventUserShown && id != kEventUserFlags)
        return false;
    const auto merge = id == kEventUserShown ? MergeStatstring : MergeFlags;
    bool merged = false;
    for (HeldEvent& held : queue)
        if (held.event.eventId == kEventJoin && held.user == update.user)
            merged |= merge(held.event, update.event);
    return merged;
}

void Hold(Session& session, HeldEvent held) {
    Runtime& rt = session.rt;
    std::vector<HeldEvent>& queue = session.connection.events.ShortVisitQueue;
    if (held.event.eventId == kEventLeave) {
        std::erase_if(queue, [&](const HeldEvent& earlier) { return earlier.user == held.user; });
        return;
    }
    if (rt.settings.CombineChatEvents && MergeIntoJoins(queue, held))
        return;
    queue.push_back(std::move(held));
    // The timer runs from the first held event and is not restarted by later ones, so steady
    // traffic cannot put off the release. The 1000th event drains the queue without waiting.
    if (queue.size() >= kMostHeldEvents)
        SpamDrainProc(session);
    else if (!rt.timers.IsRunning(TimerId::SpamDrain))
        rt.timers.StartTimer(rt.settings.ShortvisitProtectDelta, TimerId::SpamDrain,
                             [&session] { SpamDrainProc(session); });
}

void QueueChatEvent(Session& session, ChatEvent event) {
    std::string user = LookupName(event.name);
    const bool silenced = GetUserAccessFlags(session.rt, user);
    // Listed users skip the queue. A silenced user's events are dropped, except that the leave of
    // a listed one passes, so that he can come off the list.
    if (IsUserListed(session.rt, user, event.ping)) {
        if (!silenced || event.eventId == kEventLeave)
            HandleChatEvent(session, std::move(event));
    } else if (!silenced) {
        Hold(session, {std::move(user), std::move(event)});
    }
}

} // namespace

void OnChatEvent(Session& session, Message& message) {
    // Braced initialisers are evaluated from left to right, so the fields must stay in the order
    // of the message: six 32-bit numbers, then two strings.
    TakeChatEvent(session, {.eventId = message.ReadDWORD(),
                            .flags = message.ReadDWORD(),
                            .ping = message.ReadSignedDWORD(),
                            .address = message.ReadDWORD(),
                            .accountNumber = message.ReadDWORD(),
                            .regAuthority = message.ReadDWORD(),
                            .name = std::string(message.ReadString()),
                            .text = std::string(message.ReadString())});
}

void TakeChatEvent(Session& session, ChatEvent event) {
    CheckNamePrefix(session, event);
    if (!session.rt.settings.DisableShortvisitProtect && CanBeHeld(session.rt, event.eventId))
        QueueChatEvent(session, std::move(event));
    else
        HandleChatEvent(session, std::move(event));
}

void SpamDrainProc(Session& session) {
    Runtime& rt = session.rt;
    rt.timers.StopTimer(TimerId::SpamDrain);
    // The queue is emptied before any event is handled, so whatever is held meanwhile starts a new
    // batch and cannot disturb the loop below.
    std::vector<HeldEvent> batch = std::exchange(session.connection.events.ShortVisitQueue, {});
    if (const std::size_t removed = rt.settings.SpamDetection ? ThinOutTalk(batch) : 0)
        AddChat(rt, kRed, fmt::format("Spam detected ({} messages ignored)!", removed));
    for (HeldEvent& held : batch)
        HandleChatEvent(session, std::move(held.event));
}

} // namespace qerl::bncs
