/*
 * Takes each received line to its handler. ParseIRCMessage wraps the line in a Line, and
 * HandleLine sorts it: no prefix means a possible PING, a positive number as word 2 goes to
 * HandleNumeric, and other commands go to HandleCommand. The last two search a table of function
 * pointers, and what is not listed there is passed over in silence. An exception from any handler
 * ends only the line at hand.
 */
#include "app/irc/parser.h"

#include "app/foundation/core_database.h"
#include "app/foundation/dispatch.h"
#include "app/foundation/text.h"
#include "app/irc/channel_replies.h"
#include "app/irc/connection.h"
#include "app/irc/events.h"
#include "app/irc/messages.h"
#include "app/irc/output.h"
#include "app/irc/server_replies.h"
#include "app/irc/whois_replies.h"

#include <utility>

namespace qerl::irc {
namespace {

constexpr ChatColor kRawColor = 0xDA70D6;

constexpr int kLastGreeting = 3;
constexpr int kFirstError = 400;
constexpr int kLastError = 499;

template <class Key>
struct Handler {
    // A reply number or a command name, depending on the table.
    Key key;
    void (*handle)(Session&, const Line&);
};

// clang-format off
constexpr Handler<int> kNumerics[] = {
    {1, OnWelcome},
    {4, OnServerInfo},
    {5, OnServerFeatures},
    {301, OnUserAway},
    {305, OnAwayState},
    {306, OnAwayState},
    {307, OnWhoisRemark}, // has a registered nick
    {310, OnWhoisRemark}, // is a helper
    {311, OnWhoisUser},
    {312, OnWhoisServer},
    {313, OnWhoisRemark}, // is an operator of the network
    {317, OnWhoisIdle},
    {318, OnWhoisEnd},
    {319, OnWhoisChannels},
    {322, OnChannelListed},
    {324, OnChannelModes},
    {330, OnWhoisAccount},
    {331, OnNoTopic},
    {332, OnTopicText},
    {333, OnTopicSetter},
    {353, OnNames},
    {366, OnNamesEnd},
    {671, OnWhoisRemark}, // has a secure connection
    {710, OnKnock},
};

constexpr Handler<std::string_view> kCommands[] = {
    {"PRIVMSG", OnMessage},
    {"NOTICE", OnMessage},
    {"NICK", OnNick},
    {"JOIN", OnJoin},
    {"PART", OnPart},
    {"QUIT", OnQuit},
    {"MODE", OnMode},
    {"KICK", OnKick},
    {"INVITE", OnInvite},
    {"TOPIC", OnTopic},
};
// clang-format on

void HandleNumeric(Session& session, std::int64_t number, const Line& line) {
    // The first greetings are printed here, besides what their own handler may do.
    if (number <= kLastGreeting)
        Print(session.rt, kYellow, "{}", line.Text(4));
    // OnServerInfo sets the flag on reply 4. As it is tested before the handler runs, the next
    // numeric reply starts the timer, and the exchange clears the flag so that this happens once.
    if (std::exchange(session.connection.IRCJoinPending, false))
        StartJoinTimer(session);
    // Errors share one handler, so this range has no entries in the table.
    if (number >= kFirstError && number <= kLastError)
        return OnErrorReply(session, line);
    for (const auto& [key, handle] : kNumerics)
        if (key == number)
            return handle(session, line);
}

bool IsIgnored(const Runtime& rt, std::string_view prefix) {
    const std::string& mask = rt.settings.IRCIgnoreMask;
    // Both sides are lowered, so case does not matter. An empty mask ignores nobody.
    return !mask.empty() && MatchCommaPatterns(rt.core, ToLower(StripIRCColon(prefix)), ToLower(mask));
}

void HandleCommand(Session& session, std::string_view command, const Line& line) {
    // Only named commands are filtered; numeric replies never reach this test.
    if (IsIgnored(session.rt, line.Prefix()))
        return;
    for (const auto& [key, handle] : kCommands)
        if (EqualsIgnoreCase(key, command))
            return handle(session, line);
}

void HandleLine(Session& session, const Line& line) {
    if (!line.HasPrefix()) {
        // The rest of the line is echoed as it came, colon included: "PING :abc" is answered with
        // "PONG :abc". A server drops clients that do not answer.
        if (line.Word(1) == "PING")
            SendIRCLine(session, fmt::format("PONG {}", line.Tail(2)));
    } else if (const std::int64_t number = NumericValue(line.Word(2)); number > 0) {
        HandleNumeric(session, number, line);
    } else {
        HandleCommand(session, line.Word(2), line);
    }
}

} // namespace

void ParseIRCMessage(Session& session, std::string_view line) {
    Runtime& rt = session.rt;
    if (session.IRCShowRaw)
        Print(rt, kRawColor, "{}", line);
    try {
        HandleLine(session, Line(line));
    } catch (const std::exception&) {
        // The password must be masked before the dump, since it could not be found among hex
        // digits.
        ReportProcessingError(rt, "IRC message", HexDump(HidePassword(rt, line)));
    }
}

} // namespace qerl::irc
