#pragma once

#include "app/commands/session.h"

#include <optional>
#include <span>
#include <string_view>

namespace qerl::commands {

/// The connection that must be logged on before a command runs.
enum class Needs {
    Nothing,
    BattleNet,
    BotNet,
    IRC,
    Realm,
    Game,
    BinaryBattleNet, // Battle.net as a game client: the chat gateway takes nothing but text
};

enum class Outcome {
    Done,        // carried out, or refused in the command's own words
    BadArgument, // nothing was sent; the dispatcher prints the usage
};

struct Command {
    std::string_view keyword; // in lower case
    Needs needs;
    /// Such as "/ban <user> [reason]."; empty for a command without arguments.
    /// When the first argument stands in <>, the function is never called without one.
    std::string_view usage;
    /// Gets what follows the keyword, without blanks around it.
    Outcome (*function)(Session& session, std::string_view argument);
};

using Commands = std::span<const Command>;

/// Whether the connection is logged on. Says so when it is not.
bool Require(Session& session, Needs needs);

/// Removes and returns the first word, and the blanks behind it.
std::string_view TakeWord(std::string_view& argument);

/// Removes the first word as a number of that range. `fallback` when no word is left; nothing for a bad one.
std::optional<std::uint32_t> TakeNumber(std::string_view& argument, std::uint32_t least, std::uint32_t most,
                                        std::optional<std::uint32_t> fallback = std::nullopt);

/// Prints what a command has done, or in red why it has not. The text is cleaned.
Outcome Confirm(Session& session, std::string_view text);
Outcome Refuse(Session& session, std::string_view text);

// One file each.
Commands ProgramCommands();
Commands ConnectionCommands();
Commands PluginCommands();
Commands ChannelCommands();
Commands LockCommands();
Commands QueryCommands();
Commands EncodingCommands();
Commands KeyCommands();
Commands ClanCommands();
Commands GameCommands();
Commands RealmCommands();
Commands BotNetCommands();
Commands DatabaseCommands();
Commands IRCCommands();
Commands DownloadCommands();

} // namespace qerl::commands
