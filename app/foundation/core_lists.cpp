/*
 * Gives access to the core library's lists of channel, BotNet and IRC users through strings,
 * structs and optionals instead of C buffers and number codes. The entries live in the library,
 * and nothing is kept here between calls. For channel and IRC users ChangeAt decodes the answer of
 * a setter, while SetBotNetUser reads its own. Lookups let the library fill local FieldBuffers and
 * copy them into strings before returning; the three BotNet lookups share FetchBotNetUser for
 * this.
 */
#include "app/foundation/core_lists.h"

namespace qerl {
namespace {

using core::FieldBuffer;

/// For the exports that answer with the position of an entry they updated.
ListChange ChangeAt(int position) {
    // An answer of 0 means a new entry, and two named codes mean unchanged and full. Any other
    // number, such as 3, is taken for the position of an updated entry.
    switch (position) {
    case 0:
        return ListChange::Added;
    case core::kUnchanged:
        return ListChange::Unchanged;
    case core::kListFull:
        return ListChange::Full;
    default:
        return ListChange::Updated;
    }
}

template <class Export, class Key>
std::optional<BotNetUser> FetchBotNetUser(Export* lookUp, Key key) {
    BotNetUser user;
    // The braces zero the buffers, so a field that the library leaves alone reads as empty text.
    FieldBuffer name{}, channel{}, account{}, database{};
    user.id = lookUp(key, &user.access, &user.admin, name.data(), channel.data(), &user.server, account.data(),
                     database.data());
    // An id of 0 is the sign for no match, so a user stored under 0 could not be told from a
    // missing one.
    if (user.id == 0)
        return std::nullopt;
    user.name = name.data();
    user.channel = channel.data();
    user.account = account.data();
    user.database = database.data();
    return user;
}

} // namespace

ChannelUserChange SetChannelUser(const CoreLibrary& core, std::string_view name, UserFlags flags, int ping,
                                 std::string_view text, ChannelKey key) {
    int conflict = 0;
    const int position = core.SetChannelUser(std::string(name).c_str(), flags, ping, std::string(text).c_str(),
                                             &conflict, static_cast<int>(key));
    // An answer of 4 gives Updated with position 4, and an answer of 0 gives Added with position
    // 0.
    return {ChangeAt(position), position > 0 ? position : 0, conflict != 0};
}

int RemoveChannelUser(const CoreLibrary& core, std::string_view name, int ping, ChannelKey key) {
    return core.RemoveChannelUser(0, std::string(name).c_str(), ping, static_cast<int>(key));
}

bool IsChannelUserAbsent(const CoreLibrary& core, std::string_view name, int ping, ChannelKey key) {
    return core.IsChannelUserAbsent(std::string(name).c_str(), ping, static_cast<int>(key)) != 0;
}

void ClearChannelUsers(const CoreLibrary& core, ListView& list) {
    core.ClearChannelUsers(&list);
}

BotNetUserChange SetBotNetUser(const CoreLibrary& core, const BotNetUser& user) {
    FieldBuffer name{}, channel{}, account{};
    std::uint32_t server = 0;
    const int added = core.SetBotNetUser(user.id, user.access, user.admin, user.name.c_str(), user.channel.c_str(),
                                         user.server, user.account.c_str(), user.database.c_str(), name.data(),
                                         channel.data(), &server, account.data());
    // Only an answer of 0 means an update. What the library wrote to the buffers and to the server
    // is passed on in that case alone; otherwise those fields keep their defaults.
    if (added != 0)
        return {added == core::kListFull ? ListChange::Full : ListChange::Added};
    return {ListChange::Updated, name.data(), channel.data(), server, account.data()};
}

std::optional<BotNetUser> GetBotNetUserById(const CoreLibrary& core, std::uint32_t id) {
    return FetchBotNetUser(core.GetBotNetUserById, id);
}

std::optional<BotNetUser> GetBotNetUserByAccount(const CoreLibrary& core, std::string_view account) {
    // The temporary string lives until FetchBotNetUser returns, so the pointer stays valid for the
    // whole lookup.
    return FetchBotNetUser(core.GetBotNetUserByAccount, std::string(account).c_str());
}

std::optional<BotNetUser> GetBotNetUserByName(const CoreLibrary& core, std::string_view name) {
    return FetchBotNetUser(core.GetBotNetUserByName, std::string(name).c_str());
}

std::optional<BotNetUser> RemoveBotNetUser(const CoreLibrary& core, std::uint32_t id) {
    // The record is read first, because the removal would leave nothing to look up. The removal is
    // requested even when the lookup finds no one, and the result is then empty.
    std::optional<BotNetUser> user = GetBotNetUserById(core, id);
    core.RemoveBotNetUser(id, nullptr, nullptr, nullptr);
    return user;
}

void ClearBotNetUsers(const CoreLibrary& core) {
    core.ClearBotNetUsers();
}

ListChange SetIRCUser(const CoreLibrary& core, std::string_view nick, std::string_view prefixes, std::string_view host,
                      std::string_view channel) {
    // Only the kind of change is returned; the position of an updated entry is dropped.
    return ChangeAt(core.SetIRCUser(std::string(nick).c_str(), std::string(prefixes).c_str(), std::string(host).c_str(),
                                    std::string(channel).c_str()));
}

bool RemoveIRCUser(const CoreLibrary& core, std::string_view nick, std::string_view channel) {
    return core.RemoveIRCUser(std::string(nick).c_str(), std::string(channel).c_str()) != 0;
}

int RenameIRCUser(const CoreLibrary& core, std::string_view oldNick, std::string_view newNick) {
    return core.RenameIRCUser(std::string(oldNick).c_str(), std::string(newNick).c_str());
}

int CountIRCChannelUsers(const CoreLibrary& core, std::string_view channel) {
    return core.CountIRCChannelUsers(std::string(channel).c_str());
}

std::optional<IRCUser> GetIRCUser(const CoreLibrary& core, std::string_view nick, std::string_view channel) {
    FieldBuffer prefixes{}, storedNick{}, host{};
    // A non-zero answer means that there is no such user, the opposite of the BotNet lookups,
    // where 0 does.
    const int absent = core.GetIRCUser(std::string(nick).c_str(), std::string(channel).c_str(), prefixes.data(),
                                       storedNick.data(), host.data());
    if (absent)
        return std::nullopt;
    // The nick is the one the library wrote, not the argument. It comes before the prefixes here,
    // although the export takes those two buffers the other way round.
    return IRCUser{storedNick.data(), prefixes.data(), host.data()};
}

void ClearIRCUsers(const CoreLibrary& core) {
    core.ClearIRCUsers();
}

} // namespace qerl
