#include "app/bncs/events/names.h"
#include "app/commands/command.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"

#include <algorithm>
#include <fmt/core.h>

namespace qerl::commands {
namespace {

struct LockTarget {
    std::string_view word;
    ChatTarget target;
    std::string_view description;
};

constexpr LockTarget kTargets[] = {
    {"bnet", ChatTarget::BattleNet, "Battle.net"},
    {"bnd", ChatTarget::BotNetDatabase, "BotNet database"},
    {"bnc", ChatTarget::BotNetBroadcast, "BotNet broadcast"},
    {"irc", ChatTarget::IRCChannel, "IRC channel "},
};

Outcome SetChatLock(Session& session, std::string_view argument) {
    const auto* lock = std::ranges::find(kTargets, ToLower(TakeWord(argument)), &LockTarget::word);
    if (lock == std::end(kTargets))
        return Outcome::BadArgument;
    const bool wantsChannel = lock->target == ChatTarget::IRCChannel;
    const auto& joined = session.rt.irc.IRCJoinedChannels;
    std::string_view channel = TakeWord(argument);
    if (wantsChannel && channel.empty() && !joined.empty())
        channel = joined.back();
    if (!argument.empty() || wantsChannel == channel.empty())
        return Outcome::BadArgument;

    ChatLocks& locks = session.rt.locks;
    locks.ChatLock = lock->target;
    locks.ChatLockChannel = channel;
    session.ports.UpdateInputHint();
    const bool overruled = !locks.WhisperLockTarget.empty() || locks.BotNetWhisperLock > 0;
    return Confirm(session, fmt::format("Chat lock set to: {}{}{}", lock->description, channel,
                                        overruled ? " (once the whisper lock is released)" : ""));
}

Outcome SetWhisperLock(Session& session, std::string_view user) {
    if (Contains(user, " "))
        return Outcome::BadArgument;
    std::string& target = session.rt.locks.WhisperLockTarget;
    target = bncs::SpelledName(UnmangleName(user));
    session.ports.UpdateInputHint();
    return Confirm(session, target.empty() ? "Whisper lock released." : "Whisper lock target set to: " + target);
}

constexpr Command kLockCommands[] = {
    {"setchatlock", Needs::Nothing, "/setchatlock <bnet|bnd|bnc|irc> [channel].", SetChatLock},
    {"setwlock", Needs::Nothing, "/setwlock [user].", SetWhisperLock},
};

} // namespace

Commands LockCommands() {
    return kLockCommands;
}

} // namespace qerl::commands
