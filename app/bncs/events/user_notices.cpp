/*
 * Builds and prints the lines about users who are present, join, leave or change. The public
 * functions test whether a line is due, by rank, settings, channel or the cap on updates, and
 * mostly leave the wording to Announce and AnnounceProduct; pings and statchat have formats of
 * their own. The cap is counted in the connection's EventState and shared by flag and statstring
 * updates.
 */
#include "app/bncs/events/user_notices.h"

#include "app/bncs/chat/statstring.h"
#include "app/bncs/events/chat_lines.h"
#include "app/bncs/events/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

namespace qerl::bncs {
namespace {

/// A check for invisible users makes the server resend everybody; only the first few changes are worth a line.
constexpr int kNoticesPerCheck = 5;

bool IsWorthNotice(const Runtime& rt, const ChatEvent& event) {
    return IsSpecialUser(event.flags) || rt.settings.EnterLeaveNotify;
}

// Has a side effect: during a check, each update worth a notice raises the counter, so call this
// once per event. Counts 0 to 4 pass and the sixth such update is refused. Updates not worth a
// notice do not count.
bool TakeUpdateNotice(Session& session, const ChatEvent& event) {
    EventState& state = session.connection.events;
    return IsWorthNotice(session.rt, event) &&
           (!state.InvisibleCheckActive || state.InvisibleCheckCount++ < kNoticesPerCheck);
}

/// `lead`, the user's name, `rest` and a full stop.
void Announce(Runtime& rt, const ChatEvent& event, ChatColor color, std::string_view lead, std::string_view rest) {
    const Segment line[] = {{color, lead}, NameSegment(rt, event, color), {color, fmt::format("{}.", rest)}};
    // Without a lead the first segment is left out, so the line starts with the name.
    AddChatSegments(rt, std::span(line).subspan(lead.empty() ? 1 : 0));
}

void AnnounceProduct(Runtime& rt, const ChatEvent& event, ChatColor color, std::string_view lead,
                     std::string_view verb) {
    Announce(rt, event, color, lead, fmt::format(" {} using {}", verb, DescribeStatstring(rt, event.text, true)));
}

/// The oldest products may put any text into their statstring, and some bots talk that way.
bool IsStatchat(Runtime& rt, std::string_view statstring) {
    // Statchat is heard in the home channel and in channels that are not public.
    const bool heard = EqualsIgnoreCase(rt.bnet.CurrentChannel, rt.settings.HomeChannel) ||
                       !(rt.bnet.CurrentChannelFlags & kChannelPublic);
    const std::string_view code = statstring.substr(0, 4);
    // The bare code carries no words, and a description that opens with a quotation mark is taken
    // as the sign of free text.
    return heard && (code == "RHSS" || code == "RHSD" || code == "LTRD") && statstring != code &&
           DescribeStatstring(rt, statstring, false).starts_with('"');
}

void ShowStatchat(Runtime& rt, const ChatEvent& event) {
    // Cuts off the product code, so that "RHSD hello" becomes "hello."
    const std::string text = CleanText(rt.core, Trim(Mid(event.text, 4))) + '.';
    if (IsOwnName(rt, event.name))
        return AddTalkLine(rt, "Statchat", false, ShownName(rt, event.name), text, event.flags);
    ChatLine::Talk(rt, event).Add(kLightBlue, "(Statchat) ").Say(text).Print();
}

} // namespace

void AnnouncePresence(Runtime& rt, const ChatEvent& event) {
    if (IsWorthNotice(rt, event))
        AnnounceProduct(rt, event, kYellow, {}, "is in the channel");
}

void AnnounceJoin(Runtime& rt, const ChatEvent& event) {
    if (IsWorthNotice(rt, event))
        AnnounceProduct(rt, event, kGreen, {}, "joined the channel");
}

void AnnounceLeave(Runtime& rt, const ChatEvent& event) {
    if (IsWorthNotice(rt, event))
        Announce(rt, event, kGreen, {}, " left the channel" + Parenthesized(CleanText(rt.core, event.text)));
}

void AnnounceDuplicate(Runtime& rt, const ChatEvent& event) {
    const bool joined = rt.bnet.ChannelListingDone;
    // While the channel is still being listed, duplicates are reported whatever their rank or the
    // settings; later ones must be worth a notice.
    if (rt.bnet.CurrentChannel != kTheVoid && (!joined || IsWorthNotice(rt, event)))
        AnnounceProduct(rt, event, kRed, "Duplicate user ", joined ? "joined the channel" : "is here");
}

void AnnouncePhantom(Runtime& rt, const ChatEvent& event) {
    if (rt.bnet.CurrentChannel != kTheVoid)
        AnnounceProduct(rt, event, kRed, "Phantom user ", "is here");
}

void AnnounceFlags(Session& session, const ChatEvent& event) {
    if (TakeUpdateNotice(session, event))
        Announce(session.rt, event, kYellow, "User update: ", fmt::format(" now has flags {:x}", event.flags));
}

void AnnouncePing(Runtime& rt, const ChatEvent& event) {
    if (rt.settings.ShowPingChange)
        AddChat(rt, kGrey, fmt::format("{} now has a ping time of {}ms.", ShownName(rt, event.name), event.ping));
}

void AnnounceStatstring(Session& session, const ChatEvent& event) {
    // Statchat comes first, so it is neither filtered by rank nor counted against the cap.
    if (IsStatchat(session.rt, event.text))
        ShowStatchat(session.rt, event);
    else if (TakeUpdateNotice(session, event))
        AnnounceProduct(session.rt, event, kYellow, "Stats update: ", "is");
}

} // namespace qerl::bncs
