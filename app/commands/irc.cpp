#include "app/commands/command.h"
#include "app/commands/input_router.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/irc/connection.h"
#include "app/irc/ctcp.h"
#include "app/irc/messages.h"

namespace qerl::commands {
namespace {

// Servers hang up on a line of more than 512 bytes, and add our address when they pass one on.
constexpr std::size_t kLongestMessage = 350;

Outcome Send(Session& session, std::string_view line) {
    irc::SendIRCLine(session.irc, line);
    return Outcome::Done;
}

Outcome Whois(Session& session, std::string_view nick) {
    return nick.empty() ? Outcome::BadArgument : Send(session, fmt::format("WHOIS {}", nick));
}

/// Takes the channel that the argument begins with, if it does; otherwise gives the current one, if there is one.
std::string_view TakeChannel(const Session& session, std::string_view& argument) {
    const auto& joined = session.rt.irc.IRCJoinedChannels;
    if (irc::IsIRCChannelName(argument))
        return TakeWord(argument);
    return joined.empty() ? std::string_view() : joined.back();
}

Outcome AskAbout(Session& session, std::string_view request, std::string_view channel) {
    session.irc.connection.IRCReplyRequested = true;
    return Send(session, fmt::format("{} {}", request, channel));
}

Outcome Names(Session& session, std::string_view argument) {
    const std::string_view channel = TakeChannel(session, argument);
    return channel.empty() || !argument.empty() ? Outcome::BadArgument : AskAbout(session, "NAMES", channel);
}

Outcome Topic(Session& session, std::string_view topic) {
    const std::string_view channel = TakeChannel(session, topic);
    if (channel.empty())
        return Outcome::BadArgument;
    if (topic.empty())
        return AskAbout(session, "TOPIC", channel);
    return Send(session, fmt::format("TOPIC {} :{}", channel, irc::StripIRCColon(topic)));
}

constexpr struct {
    std::string_view keyword;
    Outcome (*function)(Session&, std::string_view);
} kActions[] = {{"whois", Whois}, {"names", Names}, {"topic", Topic}};

/// Works before the registration too: "/irc nick" is the way on when the nickname is taken.
Outcome ProcessIRCCommand(Session& session, std::string_view line) {
    if (!session.irc.socket.IsConnected() && !Require(session, Needs::IRC))
        return Outcome::Done;
    std::string_view argument = line;
    const std::string_view keyword = TakeWord(argument);
    for (const auto& action : kActions)
        if (EqualsIgnoreCase(action.keyword, keyword))
            return action.function(session, argument);
    return Send(session, line);
}

void Say(Session& session, std::string_view target, std::string_view text) {
    while (!text.empty())
        irc::SendIRCMessage(session.irc, target, TakePiece(text, kLongestMessage));
}

Outcome Message(Session& session, std::string_view argument) {
    const std::string_view target = TakeWord(argument);
    if (argument.empty())
        return Outcome::BadArgument;
    Say(session, target, argument);
    return Outcome::Done;
}

bool RequirePartner(Session& session, std::string_view nick) {
    if (nick.empty())
        AddChat(session.rt, kRed, "You have not whispered to anyone during this IRC session.");
    return !nick.empty();
}

template <std::string irc::Connection::* partner>
Outcome MessageTo(Session& session, std::string_view text) {
    if (const std::string nick = session.irc.connection.*partner; RequirePartner(session, nick))
        Say(session, nick, text);
    return Outcome::Done;
}

Outcome WhoisLast(Session& session, std::string_view) {
    const std::string& nick = session.irc.connection.IRCLastTarget;
    return RequirePartner(session, nick) ? Whois(session, nick) : Outcome::Done;
}

Outcome Ping(Session& session, std::string_view nick) {
    if (Contains(nick, " "))
        return Outcome::BadArgument;
    irc::SendCtcpPing(session.irc, nick);
    return Outcome::Done;
}

Outcome ToggleRaw(Session& session, std::string_view) {
    bool& shown = session.irc.IRCShowRaw;
    shown = !shown;
    return Confirm(session, fmt::format("{} showing raw incoming IRC traffic.", shown ? "Now" : "No longer"));
}

constexpr Command kIRCCommands[] = {
    {"irc", Needs::Nothing, "/irc <whois nick|names [channel]|topic [channel] [text]|line>.", ProcessIRCCommand},
    {"ircmsg", Needs::IRC, "/ircmsg <nick|channel> <message>.", Message},
    {"ircreply", Needs::IRC, "/ircreply <message>.", MessageTo<&irc::Connection::IRCLastSender>},
    {"ircmsglast", Needs::IRC, "/ircmsglast <message>.", MessageTo<&irc::Connection::IRCLastTarget>},
    {"ircwhoislast", Needs::IRC, {}, WhoisLast},
    {"ircping", Needs::IRC, "/ircping <nick>.", Ping},
    {"ircshowraw", Needs::Nothing, {}, ToggleRaw},
};

} // namespace

Commands IRCCommands() {
    return kIRCCommands;
}

} // namespace qerl::commands
