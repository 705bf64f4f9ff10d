/*
 * Recognizes CTCP messages, answers some requests and prints the replies to ours. CtcpBody strips
 * the marks, and the body then goes to OnCtcpRequest or OnCtcpReply. A ping needs no stored state,
 * since it carries its own send time, which the other side echoes back and PrintRoundTrip
 * subtracts from the present.
 */
#include "app/irc/ctcp.h"

#include "app/foundation/text.h"
#include "app/irc/connection.h"
#include "app/irc/output.h"

namespace qerl::irc {
namespace {

constexpr char kMark = '\x01';
constexpr Ticks kAnswerPause = 30'000;
constexpr std::int64_t kLongestRoundTrip = 60'000;
// Counts the keyword too: "PING " and 13 more characters.
constexpr std::size_t kLongestEcho = 18;
constexpr std::string_view kReleaseDate = "2017-Nov-20";

void SendCtcp(Session& session, std::string_view command, std::string_view nick, std::string_view body) {
    SendIRCLine(session, fmt::format("{0} {1} :{2}{3}{2}", command, nick, kMark, body));
}

/// Empty for a request that gets none.
std::string AnswerTo(const ProfileSettings& settings, std::string_view keyword, std::string_view body) {
    if (keyword == "finger" && !settings.IRCFingerReply.empty() && settings.IRCFingerReply != "none")
        return "FINGER " + settings.IRCFingerReply;
    if (keyword == "version")
        return fmt::format("VERSION {} {} build {} ({}) by Qerl", ProgramName, ProgramVersionText,
                           ProgramVersion.revision, kReleaseDate);
    if (keyword == "ping") // a mark inside the echo would let the asker put words into our mouth
        return std::string(LeftOf(body.substr(0, kLongestEcho), {&kMark, 1}));
    return {};
}

void PrintRoundTrip(Runtime& rt, std::string_view nick, std::int64_t sent) {
    const auto now = static_cast<std::int64_t>(GetPreciseTicks(rt));
    // The number comes from the other side, so it may be anything. Sent at 1000 and back at 1250
    // prints 250ms; zero, a future time, or a minute and more prints nothing.
    if (sent > 0 && sent < now && now - sent < kLongestRoundTrip)
        Print(rt, kGrey, "Received a ctcp ping reply from {} in {}ms.", nick, now - sent);
}

} // namespace

std::optional<std::string_view> CtcpBody(std::string_view text) {
    if (text.size() < 2 || text[0] != ':' || text[1] != kMark || text.back() != kMark)
        return std::nullopt;
    // Drops the closing mark, then the colon and the opening mark: ":\x01VERSION\x01" becomes
    // "VERSION".
    return Mid(text.substr(0, text.size() - 1), 2);
}

void OnCtcpRequest(Session& session, std::string_view nick, std::string_view body) {
    Runtime& rt = session.rt;
    // The pause is shared by all askers, so a crowd of them cannot make us flood the server.
    if (rt.settings.IRCDisableCTCP ||
        (session.IRCLastCtcpReply && MillisecondsSince(rt, *session.IRCLastCtcpReply) <= kAnswerPause))
        return;
    const std::string keyword = ToLower(LeftOf(body, " "));
    const std::string answer = AnswerTo(rt.settings, keyword, body);
    if (answer.empty())
        return;
    SendCtcp(session, "NOTICE", nick, answer);
    // Set only after an answer went out; a request that gets none does not start the pause.
    session.IRCLastCtcpReply = GetPreciseTicks(rt);
    Print(rt, kGrey, "Received a ctcp {} from {} on {}.", keyword, nick, rt.lasting.IRCNetworkName);
}

void OnCtcpReply(Session& session, std::string_view nick, std::string_view body) {
    if (EqualsIgnoreCase(LeftOf(body, " "), "PING"))
        PrintRoundTrip(session.rt, nick, NumericValue(RightOf(body, " ")));
    else
        Print(session.rt, kGrey, "Received a ctcp reply from {}: {}", nick, UserText(session.rt, body));
}

void SendCtcpPing(Session& session, std::string_view nick) {
    SendCtcp(session, "PRIVMSG", nick, fmt::format("PING {}", GetPreciseTicks(session.rt)));
}

} // namespace qerl::irc
