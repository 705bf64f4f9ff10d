/*
 * Prints talk and actions, both received and sent, and passes other private CTCP messages on.
 * OnMessage decodes the text, looks for a CTCP body in it, and then chooses by target: anything
 * not addressed to our nick is shown as channel talk, the rest as private. The Frame functions
 * build the start of a line, and PrintTalk or PrintAction completes it. The last private sender
 * and target are kept in session.connection.
 */
#include "app/irc/messages.h"

#include "app/foundation/name_colors.h"
#include "app/foundation/text.h"
#include "app/irc/channels.h"
#include "app/irc/connection.h"
#include "app/irc/ctcp.h"
#include "app/irc/output.h"
#include "app/irc/users.h"

namespace qerl::irc {
namespace {

constexpr std::string_view kAction = "ACTION";

/// What stands around the name and the text of a line.
struct Frame {
    Segment tag;
    // Its color is used again for the bracket that closes the name or action.
    Segment opening;
};

Frame ChannelFrame(const Runtime& rt, std::string_view channel, std::string_view nick) {
    return {{GetIRCChannelColor(rt, channel), '(' + Printable(rt, GetIRCJoinedChannelName(rt, channel)) + ')'},
            {kNearWhite, " <" + GetIRCUserPrefix(rt, nick, channel)}};
}

Frame PrivateFrame(const Runtime& rt, std::string_view opening) {
    return {{kLightBlue, '(' + rt.lasting.IRCNetworkName + ')'}, {kLightGrey, opening}};
}

void PrintTalk(Runtime& rt, Frame frame, std::string_view nick, std::string_view text) {
    // Copied before the frame is moved from, as the closing bracket still needs it.
    const ChatColor color = frame.opening.color;
    AddChat(rt, {std::move(frame.tag),
                 std::move(frame.opening),
                 {GetIRCNameColor(rt, nick), Printable(rt, nick)},
                 {color, "> "},
                 {ChooseNameColor(rt, nick, color), Printable(rt, text)}});
}

// Name and text share one segment and one color, with the bracket after both: "<alice waves>".
void PrintAction(Runtime& rt, Frame frame, std::string_view nick, std::string_view text) {
    const ChatColor color = frame.opening.color;
    AddChat(rt, {std::move(frame.tag),
                 std::move(frame.opening),
                 {GetIRCNameColor(rt, nick), Printable(rt, fmt::format("{} {}", nick, text))},
                 {color, ">"}});
}

// Tells an action from other CTCP bodies: "ACTION waves" gives "waves", while "VERSION" gives
// nothing.
std::optional<std::string_view> ActionIn(std::optional<std::string_view> ctcp) {
    if (!ctcp || !EqualsIgnoreCase(LeftOf(*ctcp, " "), kAction))
        return std::nullopt;
    return RightOf(*ctcp, " ");
}

} // namespace

void OnMessage(Session& session, const Line& line) {
    Runtime& rt = session.rt;
    const std::string_view nick = line.Nick();
    const std::string_view target = line.Word(3);
    if (target == "AUTH") // a server's chatter before the registration
        return;
    // The views made below point into this string, so it has to live until the end of the
    // function. It keeps its leading colon, which CtcpBody expects.
    const std::string text = UserText(rt, line.Tail(4));
    const auto ctcp = CtcpBody(text);
    const auto action = ActionIn(ctcp);
    // A CTCP message other than an action, sent to a channel, is printed as plain talk and never
    // answered.
    const std::string_view said = action.value_or(StripIRCColon(text));
    // Both functions have the same signature, so one call serves either form.
    const auto print = action ? PrintAction : PrintTalk;

    if (!EqualsIgnoreCase(target, rt.lasting.IRCNick)) {
        FlashOnEvent(rt, said, false);
        print(rt, ChannelFrame(rt, target, nick), nick, said);
    } else if (!ctcp || action) {
        session.connection.IRCLastSender = nick;
        FlashOnEvent(rt, {}, true);
        print(rt, PrivateFrame(rt, " <From: "), nick, said);
    } else if (line.Word(2) == "PRIVMSG") {
        // A request comes as PRIVMSG and a reply as NOTICE. Keeping them apart stops two clients
        // from answering each other's answers.
        OnCtcpRequest(session, nick, *ctcp);
    } else {
        OnCtcpReply(session, nick, *ctcp);
    }
}

void SendIRCMessage(Session& session, std::string_view target, std::string_view text) {
    Runtime& rt = session.rt;
    SendIRCLine(session, fmt::format("PRIVMSG {} :{}", target, text));
    if (IsIRCChannelName(target)) {
        PrintTalk(rt, ChannelFrame(rt, target, rt.lasting.IRCNick), rt.lasting.IRCNick, text);
        return;
    }
    std::string& nick = session.connection.IRCLastTarget;
    // The new value is complete before it is assigned, so the target may itself be a view of
    // IRCLastTarget. After this only nick is used.
    nick = GetIRCNickProperCase(rt, target).value_or(std::string(target));
    if (EqualsIgnoreCase(nick, "NickServ")) // most of what it is told holds a password
        AddSecretChat(rt, kLightGrey,
                      Printable(rt, fmt::format("({}) <To: {}> {}", rt.lasting.IRCNetworkName, nick, text)));
    else
        PrintTalk(rt, PrivateFrame(rt, " <To: "), nick, text);
}

bool IsIRCChannelName(std::string_view name) {
    return name.find_first_of("#&+!") == 0;
}

} // namespace qerl::irc
