/*
 * Handles what the server reports about users: nick changes, joins, parts, quits, modes, kicks,
 * invitations and topics. Each handler picks its words from the Line by number, where word 1 is
 * the sender's prefix, word 2 the command and word 3 usually the channel or target. Several
 * compare a nick with rt.lasting.IRCNick to tell our own events from those of others: ours change
 * the list of joined channels, theirs the list of users. Much of the printing depends on the
 * IRCNotify setting, but the lists are updated regardless.
 */
#include "app/irc/events.h"

#include "app/foundation/choice.h"
#include "app/foundation/text.h"
#include "app/irc/channels.h"
#include "app/irc/connection.h"
#include "app/irc/modes.h"
#include "app/irc/output.h"
#include "app/irc/users.h"

#include <utility>

namespace qerl::irc {
namespace {

constexpr Ticks kRejoinPause = 5000;

std::string InParentheses(std::string_view reason) {
    return reason.empty() ? std::string() : fmt::format(" ({})", reason);
}

// The line is printed first, so that the channel's name is looked up while it still counts as
// joined.
void LeaveChannel(Session& session, std::string_view channel, std::string_view reason) {
    Print(session.rt, kGreen, "Left channel {}{}.", GetIRCJoinedChannelName(session.rt, channel),
          InParentheses(reason));
    RemoveIRCJoinedChannel(session, channel);
}

/// A second kick in a row is left unanswered, or two robots would keep at it for ever.
void Rejoin(Session& session, std::string_view channel) {
    // The time is stored even when no JOIN follows, so each kick renews the pause. With kicks at
    // 0, 4000, 8000 and 14000 ms, the first and the last are answered; the others come only 4000
    // ms after the one before.
    const auto before = std::exchange(session.IRCLastKicked, GetPreciseTicks(session.rt));
    if (!before || MillisecondsSince(session.rt, *before) > kRejoinPause)
        SendIRCLine(session, fmt::format("JOIN {}", channel));
}

} // namespace

void OnNick(Session& session, const Line& line) {
    Runtime& rt = session.rt;
    const std::string_view newNick = line.Parameter(3);
    if (rt.settings.IRCNotify)
        Print(rt, kYellow, "{} changed nickname to {}.", line.Nick(), newNick);
    RenameUser(rt, line.Nick(), newNick);
    // Our nick changes only when the server reports it, because the other handlers recognize us by
    // this value.
    if (EqualsIgnoreCase(line.Nick(), rt.lasting.IRCNick) && !newNick.empty())
        rt.lasting.IRCNick = CleanText(rt.core, newNick);
}

void OnJoin(Session& session, const Line& line) {
    Runtime& rt = session.rt;
    const std::string_view channel = line.Parameter(3);
    // Our own join opens the channel instead of adding a user to it.
    if (line.Nick() == rt.lasting.IRCNick) {
        AddIRCJoinedChannel(session, channel);
        Print(rt, kGreen, "Joined {} channel {}.", rt.lasting.IRCNetworkName, channel);
        return;
    }
    if (rt.settings.IRCNotify)
        Print(rt, kGreen, "{}{} has joined {}.", line.Nick(), GetIRCPrefixAddress(line.Prefix(), true),
              GetIRCJoinedChannelName(rt, channel));
    // A newcomer has no prefixes yet; a later MODE brings them.
    StoreUser(session, line.Nick(), {}, GetIRCPrefixHost(line.Prefix()), channel);
    rt.display.IRCList().Refresh();
}

void OnPart(Session& session, const Line& line) {
    Runtime& rt = session.rt;
    const std::string_view channel = line.Parameter(3);
    // The reason is all of the line from word 4 on, blanks included: "PART #c :bye now" after the
    // prefix gives "bye now".
    const std::string reason = UserText(rt, line.Text(4));
    if (line.Nick() == rt.lasting.IRCNick) {
        LeaveChannel(session, channel, reason);
        return;
    }
    if (rt.settings.IRCNotify)
        Print(rt, kGreen, "{} has left {}{}.", line.Nick(), GetIRCJoinedChannelName(rt, channel),
              InParentheses(reason));
    RemoveUser(rt, line.Nick(), channel);
}

void OnQuit(Session& session, const Line& line) {
    Runtime& rt = session.rt;
    std::string reason = UserText(rt, line.Text(3));
    // Both texts end in a blank, as nothing follows the server's own introduction.
    if (reason == "Client has quit: " || reason == "Quit: ") // what servers make of no reason
        reason.clear();
    if (rt.settings.IRCNotify)
        Print(rt, kGreen, "{} has quit {}{}.", line.Nick(), rt.lasting.IRCNetworkName, InParentheses(reason));
    RemoveUserEverywhere(rt, line.Nick());
}

void OnMode(Session& session, const Line& line) {
    const std::string_view target = line.Word(3);
    const std::string_view modeText = Trim(line.Text(4));
    if (session.rt.settings.IRCNotify)
        Print(session.rt, kYellow, "Mode set by {} ({}): {}.", line.Nick(), target, modeText);
    // A mode set on a user, such as ourselves, is printed but changes no prefixes in a channel.
    if (target.starts_with('#'))
        ApplyIRCModeChange(session, modeText, target);
}

void OnKick(Session& session, const Line& line) {
    Runtime& rt = session.rt;
    const std::string_view channel = line.Parameter(3);
    const std::string_view kicked = line.Parameter(4);
    const bool isOwn = EqualsIgnoreCase(kicked, rt.lasting.IRCNick);
    std::string reason = UserText(rt, line.Text(5));
    // The reason is compared with both the kicker and the kicked, and dropped if it merely repeats
    // either, so the line does not name someone twice.
    if (EqualsIgnoreCase(reason, line.Nick()) || EqualsIgnoreCase(reason, kicked)) // what servers make of no reason
        reason.clear();
    Print(rt, kYellow, "{} kicked out of {} by {}{}.", isOwn ? "You were" : fmt::format("{} was", kicked),
          GetIRCJoinedChannelName(rt, channel), line.Nick(), InParentheses(reason));
    if (!isOwn) {
        RemoveUser(rt, kicked, channel);
        return;
    }
    // The reason was printed just above, so it is not passed on. Leaving comes before rejoining,
    // so that the old state of the channel is gone when the server confirms the new join.
    LeaveChannel(session, channel, {});
    Rejoin(session, channel);
    FlashOnEvent(rt, {}, true);
}

void OnInvite(Session& session, const Line& line) {
    Runtime& rt = session.rt;
    const std::string_view target = line.Word(3);
    Print(rt, kYellow, "{}{} invites {} to join {}.", line.Nick(), GetIRCPrefixAddress(line.Prefix(), true),
          ChooseValue(EqualsIgnoreCase(target, rt.lasting.IRCNick), "you", target),
          line.Text(4).substr(0, kLongestText));
    FlashOnEvent(rt, {}, true);
}

void OnTopic(Session& session, const Line& line) {
    // A topic that was cleared leaves an empty text, and nothing is printed.
    if (const std::string topic = UserText(session.rt, line.Text(4)); !topic.empty())
        Print(session.rt, kYellow, "Topic for {} changed by {}: {}", line.Word(3), line.Nick(), topic);
}

} // namespace qerl::irc
