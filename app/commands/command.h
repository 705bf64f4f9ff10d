#pragma once

#include "app/commands/session.h"

#include <span>
#include <string_view>

namespace qerl::commands {

/// The connection that must be logged on before a command runs.
enum class Needs { Nothing, BattleNet, BotNet, IRC, Realm, Game };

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
Commands IRCCommands();
Commands DownloadCommands();

} // namespace qerl::commands
