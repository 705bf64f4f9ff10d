/*
 * Speaks Battle.net's text protocol and feeds what it hears into the same chat handling that the
 * binary protocol uses. TextLogonStart sends the protocol bytes and both logon answers without
 * waiting for a prompt. After that ParseTextLine takes one line at a time, and the code in the
 * first four characters decides whether it becomes a chat event, our own name, nothing, or plain
 * display. Runtime::bnet.InChat divides logon from chat: before chat, credentials are masked in
 * the trace, prompts are stripped and the logon's chatter is hidden. A line that cannot be parsed
 * is shown in red and dropped.
 */
#include "app/bncs/text_gateway.h"

#include "app/bncs/dispatcher.h"
#include "app/bncs/events/intake.h"
#include "app/bncs/logon/completion.h"
#include "app/bncs/masking.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/connect_status.h"
#include "app/foundation/text.h"
#include "app/foundation/trace.h"
#include "app/foundation/user_names.h"

#include <algorithm>
#include <charconv>

namespace qerl::bncs {
namespace {

constexpr std::string_view kTextProtocol = "\x03\x04";
constexpr std::string_view kUsernamePrompt = "Username: ";
constexpr std::string_view kPasswordPrompt = "Password: ";
constexpr int kOwnNameCode = 2010;
constexpr int kSilentCodes[] = {2000, 2037};

/// What follows an event line's code and keyword.
enum class Layout {
    User,       // name, flags
    Product,    // name, flags, [product]
    Speech,     // name, flags, "text"
    FromServer, // "text"
    ToSelf,     // "text"
};

struct EventLine {
    int code;
    ChatEventId eventId;
    Layout layout;
};

constexpr EventLine kEventLines[] = {
    {1001, kEventUserShown, Layout::Product},  {1002, kEventJoin, Layout::Product},
    {1003, kEventLeave, Layout::User},         {1004, kEventWhisperReceived, Layout::Speech},
    {1005, kEventTalk, Layout::Speech},        {1006, kEventBroadcast, Layout::FromServer},
    {1007, kEventChannel, Layout::ToSelf},     {1009, kEventUserFlags, Layout::Product},
    {1010, kEventWhisperSent, Layout::Speech}, {1018, kEventInfo, Layout::ToSelf},
    {1019, kEventError, Layout::ToSelf},       {1023, kEventEmote, Layout::Speech},
};

std::string_view StripPair(std::string_view text, char opening, char closing) {
    if (!text.starts_with(opening) || !text.ends_with(closing))
        return text;
    // A single quote mark both starts and ends with '"'. Without this check 1 - 2 would wrap
    // around, and the broken line would pass as empty text.
    if (text.size() < 2)
        throw MessageError("a lone quote");
    return text.substr(1, text.size() - 2);
}

std::string_view StripQuotes(std::string_view text) {
    return StripPair(text, '"', '"');
}

std::string_view StripBrackets(std::string_view text) {
    return StripPair(text, '[', ']');
}

// The whole field must be hexadecimal digits: "0010" gives 16, while an empty field, trailing
// characters or a value too large for UserFlags throw.
UserFlags ParseFlags(std::string_view hex) {
    UserFlags flags = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), flags, 16);
    if (error != std::errc() || end != hex.data() + hex.size())
        throw MessageError("bad flags");
    return flags;
}

// Splits into a limited number of fields, so that the last one keeps its spaces. `1002 JOIN Bob
// 0010 [CHAT]` gives the name "Bob", flags 16 and the text "TAHC", the product reversed as in the
// binary messages. A required field that is missing makes `at` throw, which ParseTextLine catches.
ChatEvent ParseEvent(const Runtime& rt, const EventLine& kind, std::string_view line) {
    ChatEvent event{.eventId = kind.eventId};
    if (kind.layout == Layout::FromServer || kind.layout == Layout::ToSelf) {
        event.name = kind.layout == Layout::FromServer ? "Battle.net" : rt.bnet.UniqueName;
        event.text = KillNull(StripQuotes(Split(line, " ", 3).at(2)));
        return event;
    }
    const auto fields = Split(line, " ", 5);
    event.name = KillNull(fields.at(2));
    event.flags = ParseFlags(fields.at(3));
    if (kind.layout == Layout::Speech)
        event.text = KillNull(StripQuotes(fields.at(4)));
    else if (kind.layout == Layout::Product && fields.size() > 4) // a flags update may leave it out
        event.text = Reversed(KillNull(StripBrackets(LeftOf(fields[4], " "))));
    return event;
}

void TakeEvent(Session& session, const EventLine& kind, std::string_view line) {
    Runtime& rt = session.rt;
    TakeChatEvent(session, ParseEvent(rt, kind, line));
    Link& link = rt.links[ConnectionKind::BattleNet];
    // Counted after the event is taken, so a line that fails to parse adds nothing.
    link.traffic.TotalBytesReceived += line.size();
    if (rt.bnet.InChat)
        link.LastReceiveTime = GetPreciseTicks(rt);
}

/// Enters chat by the binary protocol's message, so that plug-ins see it as well.
void TakeOwnName(Session& session, std::string_view name) {
    Runtime& rt = session.rt;
    // A further name line that arrives in chat skips the announcement, yet its name is still taken
    // below.
    if (!rt.bnet.InChat) {
        FlushConnectStatus(rt, ConnectionKind::BattleNet);
        AnnounceLogon(session);
    }
    // Three null-terminated strings: for the name "Bob#2" and the logon name "Bob", the body is
    // "Bob#2", "TAHC" and "Bob", each followed by a zero byte.
    const std::string body = fmt::format("{1}{0}TAHC{0}{2}{0}", '\0', KillNull(name), LogonName(session));
    HandleBNCSMessage(session, kBNCSFraming.Frame(kSidEnterChat, body));
    SettleInChannel(session, session.channels.LastChannel);
}

/// Both answers are sent at once, so the prompts arrive in front of the first real line.
std::string_view WithoutPrompts(std::string_view line) {
    // Strips only when the password prompt is there. "Username: Password: 1018 ..." becomes "1018
    // ...", but "Username: Bob" comes back whole, because IsLogonChatter has to recognise that
    // echo.
    const auto rest = StartsWithIgnoreCase(line, kUsernamePrompt) ? line.substr(kUsernamePrompt.size()) : line;
    return StartsWithIgnoreCase(rest, kPasswordPrompt) ? rest.substr(kPasswordPrompt.size()) : line;
}

/// The server's greeting, its prompts, and its echo of the answers.
bool IsLogonChatter(const Session& session, std::string_view line) {
    return line.empty() || (Contains(line, "Connection from [") && line.ends_with(']')) ||
           EqualsIgnoreCase(line, "Enter your login name and password.") || EqualsIgnoreCase(line, kUsernamePrompt) ||
           EqualsIgnoreCase(line, std::string(kUsernamePrompt) + LogonName(session)) ||
           line == session.rt.settings.Password;
}

void ShowOtherLine(Session& session, std::string_view line) {
    Runtime& rt = session.rt;
    // A silent link hides these lines only before chat. Once in chat they are shown regardless, in
    // grey.
    if (rt.bnet.InChat)
        AddChat(rt, kGrey, CleanText(rt.core, line));
    else if (!IsLogonChatter(session, line) && !rt.links[ConnectionKind::BattleNet].silent)
        AddChat(rt, kRed, CleanText(rt.core, line));
}

void TakeLine(Session& session, std::string_view line) {
    // The code alone picks the handler; the keyword after it is not checked. A code that is in
    // neither table and is not kOwnNameCode falls through to ShowOtherLine, as does text without a
    // code.
    const auto code = NumericValue(Mid(line, 0, 4));
    if (const auto kind = std::ranges::find(kEventLines, code, &EventLine::code); kind != std::end(kEventLines))
        TakeEvent(session, *kind, line);
    else if (code == kOwnNameCode)
        TakeOwnName(session, Split(line, " ").at(2));
    else if (std::ranges::count(kSilentCodes, code) == 0)
        ShowOtherLine(session, line);
}

} // namespace

void TextLogonStart(Session& session) {
    Runtime& rt = session.rt;
    rt.timers.StopTimer(TimerId::ConnectTimeout);
    if (session.connection.ProxyInUse)
        AddConnectStatus(rt, ConnectionKind::BattleNet, kGreen, "Connected to Battle.net!");
    AddConnectStatus(rt, ConnectionKind::BattleNet, kGrey, "Attempting to log on...");
    SendRawData(rt, session.socket, MonitorChannel::BattleNet, kTextProtocol);
    const std::string answers = fmt::format("{}\r\n{}\r\n", LogonName(session), rt.settings.Password);
    SendRawData(rt, session.socket, MonitorChannel::BattleNet, answers,
                IsClassicChatApiKey(LogonName(session)) ? answers : rt.settings.Password);
}

void ParseTextLine(Session& session, std::string_view line) {
    Runtime& rt = session.rt;
    // Traced before the prompts are stripped, so the monitor shows the line as it arrived, apart
    // from the credentials masked before chat.
    if (rt.NetworkMonitorOpen)
        TraceReceived(rt, MonitorChannel::BattleNet, "",
                      (rt.bnet.InChat ? std::string(line) : WithoutCredentials(session, line)) + "\r\n");
    if (!rt.bnet.InChat)
        line = WithoutPrompts(line);
    try {
        TakeLine(session, line);
    } catch (const std::exception&) {
        // A handler may have thrown while it was filling the shared packet buffer. What it left
        // there would otherwise end up at the front of the next message sent.
        rt.packet.ClearBuffer();
        AddChat(rt, kRed, CleanText(rt.core, line));
    }
}

} // namespace qerl::bncs
