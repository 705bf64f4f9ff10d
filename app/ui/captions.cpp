#include "app/ui/captions.h"

#include <fmt/core.h>

namespace qerl::ui {
namespace {

std::string Title(const ProgramInfo& program) {
    return program.ProfileName.empty() ? std::string(ProgramName)
                                       : fmt::format("{} [{}]", ProgramName, program.ProfileName);
}

std::string WithCount(std::string_view name, std::int64_t count) {
    return count > 0 ? fmt::format("{} ({})", name, count) : std::string(name);
}

std::string IRCCaption(const std::vector<std::string>& channels) {
    if (channels.size() > 1)
        return fmt::format("{} (in {} channels)", channels.back(), channels.size());
    return channels.empty() ? "" : channels.back();
}

std::string ChatTargetName(const SharedState& state) {
    const ChatLocks& locks = state.locks;
    if (!locks.WhisperLockTarget.empty())
        return locks.WhisperLockTarget;
    if (locks.BotNetWhisperLock != 0)
        return (locks.BotNetWhisperLockAccount.empty() ? locks.BotNetWhisperLockName : locks.BotNetWhisperLockAccount) +
               " on BotNet";
    switch (locks.ChatLock) {
    case ChatTarget::BotNetDatabase:
        return "BotNet database";
    case ChatTarget::BotNetBroadcast:
        return "all of BotNet";
    case ChatTarget::IRCChannel:
        return locks.ChatLockChannel;
    default:
        return state.bnet.CurrentChannel.empty() ? "Battle.net" : state.bnet.CurrentChannel;
    }
}

} // namespace

std::string WindowCaption(const SharedState& state) {
    return fmt::format("{} - {}{}", Title(state.program), ProgramVersionText,
                       state.bnet.InChat ? " - Logged on as: " + state.bnet.UniqueName : "");
}

std::string TrayTip(const SharedState& state) {
    constexpr std::size_t kLongestTip = 63;
    std::string tip = Title(state.program);
    if (state.bnet.InChat)
        tip += fmt::format("\r\n{} @ {}", state.bnet.UniqueName, state.bnet.CurrentChannel);
    return tip.substr(0, kLongestTip);
}

std::string ListCaption(const SharedState& state, UserList list) {
    if (list == UserList::Channel && state.bnet.InChat)
        return WithCount(state.bnet.CurrentChannel, state.bnet.ChannelUserCount);
    if (list == UserList::BotNet && state.botnet.BotNetLoggedOn)
        return WithCount("BotNet", std::ssize(state.lists.botnet));
    if (list == UserList::IRC && state.irc.IRCRegistered)
        return IRCCaption(state.irc.IRCJoinedChannels);
    return {};
}

std::string InputHint(const SharedState& state) {
    return "Message " + ChatTargetName(state);
}

} // namespace qerl::ui
