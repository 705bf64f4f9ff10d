/*
 * Turns the server's numeric replies about channels into chat lines and user list entries. Words
 * of a line are counted from one, and the channel is the fourth, or the fifth in a names reply.
 * Topics and names take several lines, so their parts wait in the connection until the last has
 * come. IRCReplyRequested decides whether these are printed; names of joined channels are stored
 * either way.
 */
#include "app/irc/channel_replies.h"

#include "app/foundation/choice.h"
#include "app/foundation/text.h"
#include "app/irc/channels.h"
#include "app/irc/output.h"
#include "app/irc/users.h"

namespace qerl::irc {
namespace {

void PrintIRCTopic(Runtime& rt, const TopicText& topic, const TopicSetter& setter) {
    // Parts that belong to different channels give no line. The comparison is exact, letter case
    // included.
    if (topic.channel == setter.channel)
        Print(rt, kYellow, "Topic for {} set by {} on {}: {}", topic.channel, setter.nick, setter.time, topic.text);
}

void PrintTopicIfWhole(Session& session) {
    TopicParts& parts = session.connection.IRCTopicParts;
    // Both handlers call this, so the text and the setter may come in either order.
    if (!parts.topic || !parts.setter)
        return;
    PrintIRCTopic(session.rt, *parts.topic, *parts.setter);
    parts = {};
    // The names list uses the same flag, so names that end after this are stored but not printed.
    session.connection.IRCReplyRequested = false;
}

void CollectName(Connection& connection, std::string_view prefixes, std::string_view nick) {
    // Names past the limit are missing from the printed list and its count, but TakeName still
    // goes on to store the user.
    if (!connection.IRCReplyRequested || connection.IRCNamesCount >= core::kMostListEntries)
        return;
    // Ranks count from 1 and groups from 0. Each name brings its own leading space, so OnNamesEnd
    // can join the groups with nothing between them.
    connection.IRCNamesGroups[GetIRCPrefixRank(prefixes) - 1].append(" ").append(prefixes).append(nick);
    ++connection.IRCNamesCount;
}

/// An entry is "nick", "@+nick" or "@nick!user@host".
void TakeName(Session& session, std::string_view entry, std::string_view channel) {
    const std::string_view user = Mid(entry, entry.find_first_not_of(kPrefixes));
    // In "@+nick" the 6 characters less the 4 of "nick" leave "@+". The second cut keeps a run of
    // repeated prefixes no longer than the set of known ones.
    const std::string_view prefixes = entry.substr(0, entry.size() - user.size()).substr(0, kPrefixes.size());
    const std::string_view nick = GetIRCPrefixNick(user);
    if (!IsListable(nick, kAllNicks))
        return;
    CollectName(session.connection, prefixes, nick);
    StoreUser(session, nick, prefixes, GetIRCPrefixHost(user), channel);
}

} // namespace

void OnChannelListed(Session& session, const Line& line) {
    const std::string_view modes = line.Parameter(6);
    const std::string topic = UserText(session.rt, line.Tail(7));
    // Reads "Channel #a +nt has 5 users: Hi", or "Channel #a has 5 users." when modes and topic
    // are empty.
    Print(session.rt, kYellow, "Channel {}{}{} has {} users{}", line.Word(4), ChooseValue(!modes.empty(), " "), modes,
          line.Word(5), topic.empty() ? "." : ": " + topic);
}

void OnChannelModes(Session& session, const Line& line) {
    Print(session.rt, kYellow, "Channel {} has flags {}.", line.Word(4), line.Parameter(5));
}

void OnNoTopic(Session& session, const Line& line) {
    Print(session.rt, kYellow, "No topic set for {}.", line.Word(4));
}

void OnTopicText(Session& session, const Line& line) {
    if (!session.connection.IRCReplyRequested)
        return;
    session.connection.IRCTopicParts.topic = {std::string(line.Word(4)), UserText(session.rt, line.Text(5))};
    PrintTopicIfWhole(session);
}

void OnTopicSetter(Session& session, const Line& line) {
    if (!session.connection.IRCReplyRequested)
        return;
    const std::string time = FormatIRCTime(session.rt, NumericValue(line.Parameter(6)));
    session.connection.IRCTopicParts.setter = {std::string(line.Word(4)), std::string(GetIRCPrefixNick(line.Word(5))),
                                               time};
    PrintTopicIfWhole(session);
}

void OnNames(Session& session, const Line& line) {
    const std::string_view channel = line.Word(5);
    // Names for a channel that is not joined are dropped altogether. The tail can still hold the
    // colon that opens the last parameter, hence the stripping.
    if (IsIRCChannelJoined(session.rt, channel))
        for (const std::string_view entry : Split(line.Tail(6), " "))
            TakeName(session, StripIRCColon(entry), channel);
}

void OnNamesEnd(Session& session, const Line& line) {
    Connection& connection = session.connection;
    if (connection.IRCReplyRequested && connection.IRCNamesCount > 0)
        PrintWrapped(session.rt, kYellow,
                     fmt::format("Names in {} ({}):{}.", line.Word(4), connection.IRCNamesCount,
                                 Join(connection.IRCNamesGroups, "")));
    // Cleared even when nothing was printed, so that the next list starts from zero.
    connection.IRCNamesGroups = {};
    connection.IRCNamesCount = 0;
    connection.IRCReplyRequested = false;
    session.rt.display.IRCList().Refresh(); // only now, so that the list is sorted once
}

void OnKnock(Session& session, const Line& line) {
    Print(session.rt, kYellow, "{} has asked for an invite to {}.", GetIRCPrefixNick(line.Word(5)), line.Word(4));
}

} // namespace qerl::irc
