/*
 * Defines the commands that act on the BotNet and the table that lists them. A handler takes words
 * off the front of its argument and passes the rest to the botnet functions. Where several
 * commands differ only in audience or emote, these are template parameters, so each table row can
 * name a plain function. `Done` says that the command was dealt with, not that something was sent.
 */
#include "app/botnet/bot_commands.h"
#include "app/botnet/descriptions.h"
#include "app/botnet/names.h"
#include "app/botnet/web_channel.h"
#include "app/botnet/whisper_lock.h"
#include "app/commands/command.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/profile/settings.h"

namespace qerl::commands {
namespace {

using botnet::ChatRecipient;
using botnet::CommandAudience;
using botnet::Distribution;

constexpr bool kTalk = false;
constexpr bool kEmote = true;

// An unknown handle gives an empty result, on which the callers send nothing.
std::optional<ChatRecipient> FindRecipient(Session& session, std::string_view handle) {
    const auto user = botnet::FindBotNetUser(session.botnet, handle);
    return user ? std::optional(ChatRecipient{user->id, user->name, user->account}) : std::nullopt;
}

template <Distribution distribution, bool emote>
Outcome Say(Session& session, std::string_view message) {
    botnet::SendBotNetChat(session.botnet, distribution, emote, message);
    return Outcome::Done;
}

Outcome WhisperTo(Session& session, std::string_view handle, bool emote, std::string_view message) {
    // Checked before the lookup, so a whisper without text is a bad argument whether or not the
    // handle exists.
    if (message.empty())
        return Outcome::BadArgument;
    if (const auto recipient = FindRecipient(session, handle))
        botnet::SendBotNetChat(session.botnet, Distribution::Whisper, emote, message, *recipient);
    return Outcome::Done;
}

template <bool emote>
Outcome Whisper(Session& session, std::string_view argument) {
    // TakeWord also shortens `argument`: "joe hello there" yields "joe" and leaves "hello there"
    // as the message.
    const std::string_view handle = TakeWord(argument);
    return WhisperTo(session, handle, emote, argument);
}

// The handle goes through the same lookup as a typed one, so nothing is sent if it finds nobody.
Outcome Reply(Session& session, std::string_view message) {
    return WhisperTo(session, "%r", kTalk, message);
}

template <CommandAudience audience>
Outcome SendCommand(Session& session, std::string_view argument) {
    // Only a command to one bot begins with a handle. "joe me say hi" gives the handle "joe", the
    // source "me" and the command "say hi"; for the other audiences the source comes first.
    constexpr bool kToOne = audience == CommandAudience::OneBot;
    const std::string_view handle = kToOne ? TakeWord(argument) : "";
    const std::string_view source = TakeWord(argument);
    // Finds any missing word, since words are taken from the front and a shortage leaves the
    // command itself empty.
    if (argument.empty())
        return Outcome::BadArgument;
    // For the wider audiences a blank recipient fills the optional, so the test holds and the
    // command is sent without a lookup.
    if (const auto recipient = kToOne ? FindRecipient(session, handle) : ChatRecipient{})
        botnet::SendBotNetCommand(session.botnet, audience, source, argument, *recipient);
    return Outcome::Done;
}

Outcome Whois(Session& session, std::string_view handle) {
    botnet::ShowBotNetWhois(session.botnet, handle);
    return Outcome::Done;
}

Outcome CountUsers(Session& session, std::string_view) {
    // Counts the rows of the list, which include our own entry once it has been stored.
    AddChat(session.rt, kYellow, fmt::format("Users on the BotNet: {}.", session.rt.lists.botnet.size()));
    return Outcome::Done;
}

/// A lock outlasts the connection, so lifting it must not need one.
Outcome SetWhisperLock(Session& session, std::string_view handle) {
    Runtime& rt = session.rt;
    // The table asks for no connection, so the BotNet is required below, and only for setting a
    // lock.
    if (handle.empty()) {
        botnet::ClearBotNetWhisperLock(session.botnet);
    } else if (!Require(session, Needs::BotNet)) {
        return Outcome::Done;
    } else if (const auto user = botnet::FindBotNetUser(session.botnet, handle)) {
        botnet::SetBotNetWhisperLock(session.botnet, *user);
        AddChat(rt, kGrey, "BotNet whisper lock target set to: " + botnet::GetBotNetUserName(rt, user->id));
    }
    // Reached after setting and after lifting the lock, and also when the handle finds nobody.
    session.ports.UpdateInputHint();
    return Outcome::Done;
}

Outcome ShowWebStatus(Session& session, std::string_view) {
    botnet::ShowWebChannelStatus(session.botnet);
    return Outcome::Done;
}

Outcome SwitchWebChat(Session& session, std::string_view state) {
    const bool on = EqualsIgnoreCase(state, "on");
    // Any other word, or none, is turned away before a setting is touched.
    if (!on && !EqualsIgnoreCase(state, "off"))
        return Outcome::BadArgument;
    // Must be stored before SetWebChat runs, as that reads the setting to choose between `chaton`
    // and `chatoff`. Without a link it sends nothing, but the choice is saved all the same.
    session.rt.settings.WebChannelChat = on;
    profile::SaveSettings(session.bncs.profile);
    botnet::SetWebChat(session.botnet);
    // Refuses only in words: the setting stays on and saved, and takes effect for the service once
    // SetWebChat runs with a password.
    if (on && session.rt.settings.WebChannelPassword.empty()) // the service is told to stay off
        return Refuse(session, "Web chat is enabled, but stays off without a WebChannel password.");
    AddChat(session.rt, kGrey, on ? "Web chat is enabled." : "Web chat is disabled.");
    return Outcome::Done;
}

// The third column is the usage text, left empty for commands without an argument. Rows with
// `Needs::Nothing` must cope with a missing connection themselves.
constexpr Command kBotNetCommands[] = {
    {"bnd", Needs::BotNet, "/bnd <message>.", Say<Distribution::Database, kTalk>},
    {"bnde", Needs::BotNet, "/bnde <action>.", Say<Distribution::Database, kEmote>},
    {"bnc", Needs::BotNet, "/bnc <message>.", Say<Distribution::Broadcast, kTalk>},
    {"bnce", Needs::BotNet, "/bnce <action>.", Say<Distribution::Broadcast, kEmote>},
    {"bnw", Needs::BotNet, "/bnw <handle> <message>.", Whisper<kTalk>},
    {"bnwe", Needs::BotNet, "/bnwe <handle> <action>.", Whisper<kEmote>},
    {"bnr", Needs::BotNet, "/bnr <message>.", Reply},
    {"setbnwlock", Needs::Nothing, "/setbnwlock [handle].", SetWhisperLock},
    {"botnet", Needs::BotNet, "/botnet <source> <command>.", SendCommand<CommandAudience::Database>},
    {"broadcast", Needs::BotNet, "/broadcast <source> <command>.", SendCommand<CommandAudience::Everybody>},
    {"botnetmessage", Needs::BotNet, "/botnetmessage <handle> <source> <command>.",
     SendCommand<CommandAudience::OneBot>},
    {"botnetinfo", Needs::BotNet, "/botnetinfo <handle>.", Whois},
    {"botnetusers", Needs::BotNet, {}, CountUsers},
    {"webstatus", Needs::Nothing, {}, ShowWebStatus},
    {"webchat", Needs::Nothing, "/webchat <on|off>.", SwitchWebChat},
};

} // namespace

Commands BotNetCommands() {
    return kBotNetCommands;
}

} // namespace qerl::commands
