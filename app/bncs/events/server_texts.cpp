/*
 * Reacts to the broadcast, information and error texts of the server. OnInfo recognises notices by
 * their exact English wording, first updates the state they report, such as a kick or a new heir,
 * and then decides whether the line is shown. That order lets a notice take effect even when the
 * settings hide it. A line that is shown takes one of three forms: a representative's action, a
 * whois answer or plain yellow text.
 */
#include "app/bncs/chat/send_chat.h"
#include "app/bncs/events/branches.h"
#include "app/bncs/events/names.h"
#include "app/bncs/events/whois.h"
#include "app/bncs/unofficial_server.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"

#include <fmt/core.h>
#include <utility>

namespace qerl::bncs {
namespace {

constexpr Ticks kKickRejoinPause = 5000;

/// Follows the away state. True for a notice that is no news, or that the user has not asked for.
bool SwallowAwayNotice(IdleState& idle, std::string_view text) {
    const bool unattended = idle.IdleMinutes != 0;
    // The exchange stands first so that the state is set even while IdleMinutes is not 0. With
    // IdleMinutes at 0 the first notice is shown and a repeated one is swallowed.
    if (text == "You are now marked as being away.")
        return std::exchange(idle.IsAway, true) || unattended;
    if (text == "You are no longer marked as away.") {
        idle.IsAway = false;
        return unattended;
    }
    if (text == "You are still marked as being away.") {
        idle.IsAway = true;
        return true;
    }
    return false;
}

void RejoinAfterKick(Session& session) {
    Runtime& rt = session.rt;
    if (!rt.settings.AutoRejoin || rt.bnet.CurrentChannelFlags != 0)
        return;
    // The time is stored for every kick that gets this far, rejoined or not, so the pause counts
    // from the latest kick. With first kicks at 0, 4 and 10 seconds, the first and the third lead
    // to a rejoin.
    const auto lastKick = std::exchange(session.channels.LastKickRejoinTime, GetPreciseTicks(rt));
    if (!lastKick || MillisecondsSince(rt, *lastKick) > kKickRejoinPause)
        SendChat(session, "/join " + rt.bnet.CurrentChannel);
    FlashOnEvent(rt, {}, true);
}

bool IsModerationNotice(std::string_view text) {
    return Contains(text, " was banned by ") || Contains(text, " was unbanned by ") ||
           Contains(text, " was kicked out of the channel by ");
}

bool IsUnwanted(const Runtime& rt, std::string_view text) {
    const bool greeting = rt.bnet.CurrentChannel.empty();
    // Asking for "was" as the second word leaves alone those lines that merely contain such a
    // phrase further on.
    const bool moderation = IsModerationNotice(text) && FirstWord(RightOf(text, " ")) == "was";
    return (greeting && !rt.settings.ShowServerMOTD) || (moderation && !rt.settings.BanKickNotify);
}

/// The text of a representative's ban or kick hides who he is, but the event names him.
bool ShowRepresentativeAction(Session& session, const ChatEvent& event) {
    Runtime& rt = session.rt;
    const std::string text = CleanText(rt.core, event.text);
    // Both views point into `text`, which must outlive them. "Foo was banned by a Battle.net
    // representative." splits after "Foo" and is printed as "Foo was banned by", the event's name
    // and ", a Battle.net representative."
    const std::string_view target = LeftOf(text, " ");
    const std::string_view rest = Mid(text, target.size());
    if (!IsModerationNotice(rest) || !Contains(text, "a Battle.net representative") || event.name.empty() ||
        event.name == session.connection.events.EntryUserName)
        return false;
    AddChat(rt, {{kYellow, fmt::format("{}{}by ", target, LeftOf(rest, "by "))},
                 NameSegment(rt, event, kYellow),
                 {kYellow, fmt::format(", a {}", Mid(rest, rest.find("Battle.net representative")))}});
    return true;
}

} // namespace

void OnBroadcast(Session& session, ChatEvent& event) {
    Runtime& rt = session.rt;
    AddChat(rt, {{kRed, "Server broadcast from "},
                 NameSegment(rt, event, kYellow),
                 {kNearWhite, ": "},
                 {kRed, CleanText(rt.core, event.text)}});
    FlashOnEvent(rt, {}, true);
}

void OnInfo(Session& session, ChatEvent& event) {
    Runtime& rt = session.rt;
    const std::string& text = event.text;
    if (text == "User was not being ignored.") // an official server answers "/unignore" with the user's flags
        return WarnOfUnofficialServer(session);
    if (SwallowAwayNotice(session.idle, text))
        return;
    if (text.ends_with(" kicked you out of the channel!"))
        RejoinAfterKick(session);
    if (text.ends_with(" is your new designated heir."))
        session.connection.events.CurrentHeir = LeftOf(text, " ");
    if (IsUnwanted(rt, text))
        return;

    const bool shown =
        ShowRepresentativeAction(session, event) || (rt.settings.ExtendedWhois && ShowWhoisAnswer(session, event));
    if (!shown)
        AddChat(rt, kYellow, CleanText(rt.core, text));
    // Swallowed and unwanted notices have returned by now, so they do not reach the web channel
    // either.
    session.ports.SendWebChannelEvent(event);
}

void OnError(Session& session, ChatEvent& event) {
    AddChat(session.rt, kRed, CleanText(session.rt.core, event.text));
}

} // namespace qerl::bncs
