#include "app/commands/dispatcher.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/colors.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

namespace qerl::commands {
namespace {

// clang-format off
constexpr Commands (*kThemes[])() = {
    ProgramCommands,
    ConnectionCommands,
    ChannelCommands,
    LockCommands,
    QueryCommands,
    PluginCommands,
    EncodingCommands,
    KeyCommands,
    ClanCommands,
    IRCCommands,
    GameCommands,
    RealmCommands,
    DownloadCommands,
    BotNetCommands,
    DatabaseCommands,
};
// clang-format on

const Command* FindCommand(std::string_view keyword) {
    for (const auto theme : kThemes)
        for (const Command& command : theme())
            if (EqualsIgnoreCase(command.keyword, keyword))
                return &command;
    return nullptr;
}

void PrintUsage(Session& session, const Command& command) {
    AddChat(session.rt, kRed, fmt::format("Usage: {}", command.usage));
}

void Run(Session& session, const Command& command, std::string_view argument) {
    if (argument.empty() && RightOf(command.usage, " ").starts_with('<'))
        return PrintUsage(session, command);
    if (Require(session, command.needs) && command.function(session, argument) == Outcome::BadArgument)
        PrintUsage(session, command);
}

} // namespace

bool ProcessCommand(Session& session, std::string_view command) {
    std::string_view argument = command;
    const Command* known = FindCommand(TakeWord(argument));
    if (!known)
        return session.rt.plugins.CallPluginCommandNotifications(command);
    Run(session, *known, argument);
    return true;
}

std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (const auto theme : kThemes)
        for (const Command& command : theme())
            all.push_back(command);
    return all;
}

} // namespace qerl::commands
