#pragma once

#include "app/botnet/session.h"

// The texts of a stored user are clean: they can be printed as they are.
namespace qerl::botnet {

/// False for both ways in which a server says that a user has none.
bool IsAccount(std::string_view account);

/// The account, or "*name%id" for a user who has none.
std::string FormatBotNetUserName(std::uint32_t id, std::string_view botName, std::string_view account);
std::string GetBotNetUserName(const Runtime& rt, std::uint32_t id);
std::string BotNetOwnName(const Session& session);
/// "account (*name%id)", or just what is in the brackets.
std::string FullNameOf(const BotNetUser& user);
/// " by Anna (for Bob)". Either half is left out when its id is 0 or its text is empty.
std::string DescribeOrigin(const Runtime& rt, std::string_view idWord, std::uint32_t id, std::string_view textWord,
                           std::string_view text);

/// A handle is an account, "*name", "%id" or "*name%id"; or "%r" for who last whispered to us, "%rw" for whom we
/// last whispered to, "%wl" for the whisper lock. Says so when it finds nobody.
std::optional<BotNetUser> FindBotNetUser(Session& session, std::string_view handle);

ChatColor GetBotNetNameColor(const Session& session, std::uint32_t id);
/// The colour of what the user says; `color` is the one for plain text.
ChatColor ChooseBotNetNameColor(const Session& session, std::uint32_t id, ChatColor color);

} // namespace qerl::botnet
