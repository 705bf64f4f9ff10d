#pragma once

#include "app/foundation/core_library.h"
#include "app/state/flags.h"

#include <optional>
#include <string>
#include <string_view>

// The core library's lists of channel, BotNet and IRC users. Their texts are cut to `core::kLongestField`.
namespace qerl {

/// `Full`: the list has reached its bound and did not take the user, who should get no row either.
enum class ListChange { Added, Updated, Unchanged, Full };

/// What tells the users of a channel apart. Letter case counts.
enum class ChannelKey { NameAndPing = 0, Name = core::kByNameAlone };

struct ChannelUserChange {
    ListChange change = ListChange::Added;
    int position = 0;      // of an updated user, counted from 1 at the newest
    bool conflict = false; // a new user has the name of another, whose ping differs
};

/// An empty text leaves the stored one.
ChannelUserChange SetChannelUser(const CoreLibrary& core, std::string_view name, UserFlags flags, int ping,
                                 std::string_view text, ChannelKey key);
/// The position that the user had; 0 for one who is not listed.
int RemoveChannelUser(const CoreLibrary& core, std::string_view name, int ping, ChannelKey key);
bool IsChannelUserAbsent(const CoreLibrary& core, std::string_view name, int ping, ChannelKey key);
/// Clears the view's rows as well.
void ClearChannelUsers(const CoreLibrary& core, ListView& list);

struct BotNetUser {
    std::uint32_t id = 0;
    std::uint32_t access = 0;
    std::uint32_t admin = 0;
    std::string name;
    std::string channel;
    std::uint32_t server = 0;
    std::string account;
    std::string database;
    bool operator==(const BotNetUser&) const = default;
};

struct BotNetUserChange {
    ListChange change = ListChange::Added; // never `Unchanged`
    std::string oldName;
    std::string oldChannel;
    std::uint32_t oldServer = 0;
    std::string oldAccount;
};

BotNetUserChange SetBotNetUser(const CoreLibrary& core, const BotNetUser& user);
std::optional<BotNetUser> GetBotNetUserById(const CoreLibrary& core, std::uint32_t id);
/// These two ignore letter case and give the newest of several.
std::optional<BotNetUser> GetBotNetUserByAccount(const CoreLibrary& core, std::string_view account);
std::optional<BotNetUser> GetBotNetUserByName(const CoreLibrary& core, std::string_view name);
/// The user who went.
std::optional<BotNetUser> RemoveBotNetUser(const CoreLibrary& core, std::uint32_t id);
void ClearBotNetUsers(const CoreLibrary& core);

// Nicks and channels are compared without regard to letter case.
using core::kAllChannels;
using core::kAllNicks;

struct IRCUser {
    std::string nick;
    std::string prefixes;
    std::string host;
    bool operator==(const IRCUser&) const = default;
};

/// An empty host leaves the stored one. Never `Unchanged`.
ListChange SetIRCUser(const CoreLibrary& core, std::string_view nick, std::string_view prefixes, std::string_view host,
                      std::string_view channel);
/// Takes `kAllNicks` and `kAllChannels`. False when nobody went.
bool RemoveIRCUser(const CoreLibrary& core, std::string_view nick, std::string_view channel);
/// The number of entries that had the old nick.
int RenameIRCUser(const CoreLibrary& core, std::string_view oldNick, std::string_view newNick);
int CountIRCChannelUsers(const CoreLibrary& core, std::string_view channel);
/// Takes `kAllChannels`.
std::optional<IRCUser> GetIRCUser(const CoreLibrary& core, std::string_view nick, std::string_view channel);
void ClearIRCUsers(const CoreLibrary& core);

} // namespace qerl
