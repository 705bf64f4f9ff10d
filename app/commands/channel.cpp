/*
 * Defines the commands for the Battle.net channel and its users, with the table that lists them.
 * Many handlers only build a server command or a whisper and send it; rejoining, the away and idle
 * messages and raw messages go through the bncs functions. Names typed by the user pass through
 * Addressed first, while the names remembered from earlier whispers are sent as stored. What
 * outlasts a command is kept in the connection's `events` and in `idle`.
 */
#include "app/bncs/chat/idle.h"
#include "app/bncs/chat/send_queue.h"
#include "app/bncs/events/names.h"
#include "app/bncs/logon/message_builder.h"
#include "app/commands/command.h"
#include "app/commands/input_router.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/durations.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"

#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace qerl::commands {
namespace {

Outcome SayOnBattleNet(Session& session, std::string_view text) {
    // A leading slash makes the rest a command for the server, so "/bnet /whois joe" goes there
    // directly; other text takes the way of a typed line.
    if (text.starts_with('/'))
        SendServerCommand(session, text);
    else
        SendInputLine(session, text, true);
    return Outcome::Done;
}

/// The program also runs this by itself, so it does not count as the user's activity.
Outcome Rejoin(Session& session, std::string_view argument) {
    Runtime& rt = session.rt;
    // Copied before leaving, because a view into `CurrentChannel` would follow any change made to
    // it. Without an argument the present channel is rejoined; if there is none either, there is
    // nothing to join.
    const std::string channel(argument.empty() ? rt.bnet.CurrentChannel : argument);
    if (channel.empty())
        return Outcome::BadArgument;
    if (rt.lasting.ProductIndex == kCHAT) // there, one leaves a channel only for another
        bncs::JoinChannel(session.bncs, kTheVoid);
    else
        rt.packet.SendBNCSPacket(session.bncs.socket, bncs::kSidLeaveChat);
    // Sent right behind the leave, without waiting for an answer to it.
    bncs::JoinChannel(session.bncs, channel);
    return Outcome::Done;
}

Outcome SetAway(Session& session, std::string_view message) {
    bncs::IdleState& idle = session.bncs.idle;
    // Must be stored first: SendAwayMessage is given no text, only the session that holds it.
    idle.AwayMessage = message;
    idle.AwayByIdle = idle.AwayPending = false; // what the user says replaces any automatic text
    bncs::NetResetAwayIdle(session.bncs);
    // An empty message sends the bare command, with no text behind it.
    if (message.empty())
        SendServerCommand(session, "/away");
    else
        bncs::SendAwayMessage(session.bncs);
    return Outcome::Done;
}

Outcome TestIdleMessage(Session& session, std::string_view) {
    const Runtime& rt = session.rt;
    const bncs::IdleState& idle = session.bncs.idle;
    // Shown before the idle message is sent, so the numbers are those from before the test. They
    // appear even if no message is configured.
    Confirm(session, fmt::format("Idle message counter: {}, talk counter: {}, time since the last talk: {}",
                                 idle.IdleMessageCounter, idle.IdleTalkCounter,
                                 FormatDurationMs(rt.core, MillisecondsSince(rt, idle.LastChannelTalkTime))));
    if (rt.settings.IdleMessage.empty())
        return Refuse(session, "No idle message is configured!");
    bncs::SendIdleMessage(session.bncs);
    return Outcome::Done;
}

/// The user as server commands name one, with whatever was typed behind the name.
std::string Addressed(const Session& session, std::string_view argument) {
    // Taking the name shortens `argument`, so the test for emptiness below tells whether anything
    // followed the name. "joe spamming" gives the user "joe" and the rest "spamming".
    const std::string name = bncs::SpelledName(TakeWord(argument));
    // A name with a "*" in it is taken as already written in the server's form; any other goes
    // through MangleName.
    const std::string user = Contains(name, "*") ? name : MangleName(session.rt, name);
    return argument.empty() ? user : fmt::format("{} {}", user, argument);
}

// The verb is a reference parameter, which needs an object of static storage. A string literal
// cannot be given here, hence the named constants below. ActOnUser<kBan> with "joe spamming" sends
// "/ban", the user as Addressed spells him, and "spamming".
template <const std::string_view& verb>
Outcome ActOnUser(Session& session, std::string_view argument) {
    SendServerCommand(session, fmt::format("/{} {}", verb, Addressed(session, argument)));
    return Outcome::Done;
}

constexpr std::string_view kIgnore = "ignore";
constexpr std::string_view kUnignore = "unignore";
constexpr std::string_view kBan = "ban";
constexpr std::string_view kKick = "kick";
constexpr std::string_view kDesignate = "designate";

/// The server's echo of a whisper carries the recipient's ping and flags.
Outcome PingUser(Session& session, std::string_view user) {
    // With a blank in it, Addressed would append the second word to the recipient's name.
    if (Contains(user, " "))
        return Outcome::BadArgument;
    SendWhisper(session, Addressed(session, user), "[Ping]");
    return Outcome::Done;
}

Outcome Reply(Session& session, std::string_view message) {
    // The last user who whispered to us. WhisperLastTarget uses the other direction, the last one
    // we whispered to.
    const std::string& sender = session.bncs.connection.events.LastWhisperFrom;
    if (sender.empty())
        return Refuse(session, "Nobody has whispered to you during this Battle.net session.");
    SendWhisper(session, sender, message);
    return Outcome::Done;
}

// Shared by the two commands that need an earlier whisper of ours.
constexpr std::string_view kNoLastTarget = "You have not whispered to anyone during this Battle.net session.";

Outcome WhisperLastTarget(Session& session, std::string_view message) {
    const std::string& target = session.bncs.connection.events.LastWhisperTarget;
    if (target.empty())
        return Refuse(session, kNoLastTarget);
    SendWhisper(session, target, message);
    return Outcome::Done;
}

Outcome WhoisLastTarget(Session& session, std::string_view) {
    const std::string& target = session.bncs.connection.events.LastWhisperTarget;
    if (target.empty())
        return Refuse(session, kNoLastTarget);
    SendServerCommand(session, "/whois " + target);
    return Outcome::Done;
}

/// Unignoring anybody makes the server repeat the flags of everybody in the channel, listed or not.
Outcome CheckForInvisibleUsers(Session& session, std::string_view) {
    Confirm(session, "Checking for invisible users...");
    bncs::EventState& events = session.bncs.connection.events;
    // The flag and the count are set before the command goes out, so that the answers find the
    // check running and start from zero.
    events.InvisibleCheckActive = true;
    events.InvisibleCheckCount = 0;
    // Naming ourselves brings the flags without lifting an ignore on somebody else.
    SendServerCommand(session, "/unignore " + MangleName(session.rt, session.rt.bnet.UniqueName));
    return Outcome::Done;
}

Outcome ResetSendGate(Session& session, std::string_view) {
    // Comes before the gate is opened, so that whatever it lets through meets levels already
    // reset.
    ResetDecayCounters(session.rt.core);
    Confirm(session, "The send gate is open and the spam levels are reset.");
    bncs::OpenChatGate(session.bncs);
    return Outcome::Done;
}

Outcome BuildMessage(Session& session, std::string_view argument) {
    // Read as a floating-point number, so "1e2" is accepted as 100.
    double id = 0;
    const char* const end = argument.data() + argument.size();
    const auto [stop, error] = std::from_chars(argument.data(), end, id);
    // All of the argument must be a number: "12x" stops early and an empty one is an error. The
    // range is written as a negated test so that "nan", for which every comparison fails, is
    // refused too. 255 passes, 255.4 does not.
    if (error != std::errc() || stop != end || !(id >= 0 && id <= UINT8_MAX))
        return Outcome::BadArgument;
    // With the usual rounding mode a half goes to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4. After the range test the result lies between 0 and 255.
    bncs::BuildBNCSMessage(session.bncs, static_cast<int>(std::lrint(id)));
    return Outcome::Done;
}

// The handlers do not check the connection themselves, so a new row must state what it needs. An
// empty usage text marks a command without an argument.
constexpr Command kChannelCommands[] = {
    {"bnet", Needs::BattleNet, "/bnet <text>.", SayOnBattleNet},
    {"rejoin", Needs::BattleNet, "/rejoin [channel].", Rejoin},
    {"away", Needs::BattleNet, "/away [message].", SetAway},
    {"testidle", Needs::BattleNet, {}, TestIdleMessage},
    {"ignore", Needs::BattleNet, "/ignore <user>.", ActOnUser<kIgnore>},
    {"unignore", Needs::BattleNet, "/unignore <user>.", ActOnUser<kUnignore>},
    {"ban", Needs::BattleNet, "/ban <user> [reason].", ActOnUser<kBan>},
    {"kick", Needs::BattleNet, "/kick <user> [reason].", ActOnUser<kKick>},
    {"designate", Needs::BattleNet, "/designate <user>.", ActOnUser<kDesignate>},
    {"pinguser", Needs::BattleNet, "/pinguser <user>.", PingUser},
    {"re", Needs::BattleNet, "/re <message>.", Reply},
    {"wlast", Needs::BattleNet, "/wlast <message>.", WhisperLastTarget},
    {"whoislast", Needs::BattleNet, {}, WhoisLastTarget},
    {"checkinvis", Needs::BattleNet, {}, CheckForInvisibleUsers},
    {"resetgate", Needs::BattleNet, {}, ResetSendGate},
    {"buildbncsmessage", Needs::BinaryBattleNet, "/buildbncsmessage <id>.", BuildMessage},
};

} // namespace

Commands ChannelCommands() {
    return kChannelCommands;
}

} // namespace qerl::commands
