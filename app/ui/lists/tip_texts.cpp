/*
 * Composes the tool tips for a channel list row and for the caption strip as plain text. Helpers
 * each turn one part of the session's state into a headline with indented details, and the two
 * public functions put these together. A detail brings its own line break in front, so optional
 * ones can be appended or left out without leaving a stray break. A helper with nothing to say
 * returns an empty string, which `GetChannelToolTip` drops before joining the paragraphs.
 */
#include "app/ui/lists/tip_texts.h"

#include "app/bncs/chat/descriptions.h"
#include "app/bncs/chat/servers.h"
#include "app/bncs/chat/statstring.h"
#include "app/bncs/logon/connection.h"
#include "app/botnet/descriptions.h"
#include "app/botnet/names.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/durations.h"
#include "app/foundation/files.h"
#include "app/foundation/text.h"
#include "app/ui/look.h"

#include <fmt/core.h>

namespace qerl::ui {
namespace {

constexpr std::string_view kLine = "\r\n     ";
constexpr std::string_view kDeeperLine = "\r\n        ";
constexpr std::string_view kParagraph = "\r\n\r\n";
constexpr std::string_view kDefaultAwayReason = "Not available";
// In milliseconds, so one minute.
constexpr Ticks kShortestStayShown = 60'000;

/// A peer's value cannot start a line of its own.
std::string Detail(const Runtime& rt, std::string_view label, std::string_view value, std::string_view line = kLine) {
    // Only the value is cleaned, so the label must be our own text. It also brings its own
    // separator: "Ping time: " and "30ms" give "Ping time: 30ms." on a new line.
    return fmt::format("{}{}{}.", line, label, CleanText(rt.core, value));
}

// Includes the leading space, so callers can append the result without checking for empty text.
std::string InParentheses(std::string_view text) {
    return text.empty() ? "" : fmt::format(" ({})", text);
}

std::string UserDetails(Runtime& rt, std::string_view statstring, int ping, UserFlags flags) {
    // Left empty when the setting is off, which makes the parentheses after the flags vanish too.
    // The flags are shown in hexadecimal without a prefix: 18 reads "12".
    const std::string described = rt.settings.DescribeUserFlags ? bncs::DescribeUserFlags(flags) : "";
    return Detail(rt, "Product: ", bncs::DescribeStatstring(rt, statstring, true)) +
           Detail(rt, "Ping time: ", fmt::format("{}ms", ping)) +
           Detail(rt, "Flags: ", fmt::format("{:x}{}", flags, InParentheses(described)));
}

std::string AwayReason(const bncs::IdleState& idle) {
    std::string reason = idle.AwayMessage.empty() ? std::string(kDefaultAwayReason) : idle.AwayMessage;
    // Away by choice: the reason stands alone, without an idle time.
    if (!idle.AwayByIdle)
        return reason;
    // The default reason gives way to the idle time, while a message such as "Lunch" is kept in
    // front: "Lunch - Bot has been idle for ...". The test compares the text, so a message that
    // equals the default is dropped as well.
    return fmt::format("{}Bot has been idle for {}", reason == kDefaultAwayReason ? "" : reason + " - ",
                       FormatDuration(idle.IdleMinutes, false));
}

std::string ChannelStatus(const Runtime& rt) {
    const BattleNetState& bnet = rt.bnet;
    std::string text =
        fmt::format("{}Channel {}:", kLine, CleanText(rt.core, bnet.CurrentChannel)) +
        Detail(rt, "Type: ", bncs::DescribeChannelFlags(bnet.CurrentChannelFlags, true) + " channel", kDeeperLine) +
        Detail(rt, "Users: ", std::to_string(bnet.ChannelUserCount), kDeeperLine);
    // An entry time of 0 means that none is known, and the time since 0 would be meaningless. A
    // stay of exactly one minute is not shown yet.
    if (const Ticks stay = MillisecondsSince(rt, bnet.ChannelEntryTime);
        bnet.ChannelEntryTime != 0 && stay > kShortestStayShown)
        text += Detail(rt, "Here for ", FormatDurationMs(rt.core, stay), kDeeperLine);
    return text;
}

std::string BattleNetStatus(const bncs::Session& session) {
    Runtime& rt = session.rt;
    if (!rt.bnet.InChat)
        return "Not logged on to Battle.net.";
    // The address serves twice: it is shown, and it is the key to the gateway's name, which
    // follows in parentheses if there is one.
    const std::string address = bncs::GetServerIP(session, false);
    return fmt::format("Logged on to Battle.net as {} (#{}):", CleanText(rt.core, rt.bnet.UniqueName),
                       FormatThousands(session.connection.logon.UDPValue)) +
           Detail(rt, "Server: ", address + InParentheses(bncs::GetGatewayName(rt, address, false))) +
           UserDetails(rt, rt.bnet.OwnStatstring, rt.bnet.OwnPing, rt.bnet.OwnUserFlags) + ChannelStatus(rt);
}

std::string MessageOfTheDay(const bncs::Session& session) {
    const std::string& message = session.connection.replies.MessageOfTheDay;
    // Splitting and rejoining gives every line of the message the indent of a detail, so a message
    // of two lines becomes two indented lines under the heading.
    return message.empty() ? "" : fmt::format("Battle.net MOTD:{}{}", kLine, Join(SplitLines(message), kLine));
}

std::string BotNetStatus(const botnet::Session& session) {
    const Runtime& rt = session.rt;
    if (!rt.botnet.BotNetLoggedOn)
        return "Not logged on to BotNet.";
    const BotNetUser& own = session.connection.own;
    std::string text = fmt::format("Logged on to BotNet as {}:", botnet::BotNetOwnName(session)) +
                       Detail(rt, "Flags: ", FlagsToLetters(own.admin, true));
    // A user without a database gets no such line, rather than an empty one.
    if (!own.database.empty())
        text += Detail(rt, "Database: ", botnet::DescribeDatabase(own));
    return text;
}

std::string IRCStatus(const Runtime& rt) {
    // Unlike the other two connections, an unused IRC connection is not mentioned at all: the
    // empty result is dropped by `GetChannelToolTip`.
    if (!rt.irc.IRCRegistered)
        return {};
    std::string text = fmt::format("Connected to IRC network \"{}\":", CleanText(rt.core, rt.lasting.IRCNetworkName)) +
                       Detail(rt, "Server: ", rt.irc.IRCServerName);
    if (!rt.irc.IRCJoinedChannels.empty())
        text += Detail(rt, "Channels: ", Join(rt.irc.IRCJoinedChannels, " "));
    return text;
}

} // namespace

std::string GetChannelUserToolTip(const bncs::Session& session, const ChannelRow& row) {
    Runtime& rt = session.rt;
    // Both the name and the ping must match for a row to count as our own.
    const bool own = row.name == rt.bnet.UniqueName && row.ping == rt.bnet.OwnPing;
    std::string text = row.name + (own ? " (you)" : "") + UserDetails(rt, row.statstring, row.ping, row.flags);
    // Reads "You are away (Not available)." when no message is set. Our own idle state says
    // nothing about other rows, hence the test for `own`.
    if (own && session.idle.IsAway)
        text += Detail(rt, "You are away", InParentheses(AwayReason(session.idle)));
    // The note contains the mark itself, not the arrow that `ToShownText` makes of it.
    if (row.name.find(kBlankMark) != std::string::npos)
        text += fmt::format("{}Note: This account contains one or more whitespace characters which have been replaced "
                            "with {} for visibility.",
                            kParagraph, kBlankMark);
    return text;
}

std::string GetChannelToolTip(const Session& session) {
    std::vector<std::string> paragraphs{BattleNetStatus(session.bncs), MessageOfTheDay(session.bncs),
                                        BotNetStatus(session.botnet), IRCStatus(session.rt)};
    // The message of the day and the IRC status can be empty. Left in, they would add blank
    // paragraphs.
    std::erase(paragraphs, "");
    return Join(paragraphs, kParagraph);
}

} // namespace qerl::ui
