/*
 * Keeps the BotNet users in one list of the shared library state, keyed by id, and hands their
 * fields out through buffers that the caller owns. Setting a user adds or replaces by id. The
 * lookups by id, account and name find the user in different ways and then share one copying
 * routine. When a lookup finds nobody it returns 0 and leaves the outputs as they were.
 */
#include "core/ascii.h"
#include "core/library.h"

namespace qerl::core {
namespace {

// Writes exactly the field's characters and no terminating zero, so the buffer must have room for
// them and the caller must see to the end of the text. A null buffer skips the field.
void CopyField(std::string_view field, char* buffer) {
    if (buffer)
        field.copy(buffer, field.size());
}

// The member pointer chooses which field is compared. Of several matches the first one selected
// wins.
const BotNetUser* FindBy(std::string BotNetUser::* field, const char* text) {
    const std::string_view wanted = FieldOf(text);
    const auto found = TheLibrary().BotNetUserList.Select(
        [&](const BotNetUser& user) { return EqualsIgnoreCase(user.*field, wanted); });
    return found.empty() ? nullptr : found.front();
}

// The three number outputs must not be null once a user is found; the text buffers may be.
std::uint32_t CopyUser(const BotNetUser* user, std::uint32_t* access, std::uint32_t* admin, char* name, char* channel,
                       std::uint32_t* server, char* account, char* database) {
    if (!user)
        return 0;
    *access = user->access;
    *admin = user->admin;
    *server = user->server;
    CopyField(user->name, name);
    CopyField(user->channel, channel);
    CopyField(user->account, account);
    CopyField(user->database, database);
    return user->id;
}

} // namespace

int SetBotNetUser(std::uint32_t id, std::uint32_t access, std::uint32_t admin, const char* name, const char* channel,
                  std::uint32_t server, const char* account, const char* database, char* oldName, char* oldChannel,
                  std::uint32_t* oldServer, char* oldAccount) {
    // Built before any old value is copied out, so the caller may pass the same buffer for a new
    // field and its old one.
    BotNetUser given{.id = id,
                     .access = access,
                     .admin = admin,
                     .name = std::string(FieldOf(name)),
                     .channel = std::string(FieldOf(channel)),
                     .server = server,
                     .account = std::string(FieldOf(account)),
                     .database = std::string(FieldOf(database))};
    auto& users = TheLibrary().BotNetUserList;
    BotNetUser* const user = users.Find(id);
    // A new user gives 1 and leaves the outputs for old values untouched; a replacement gives 0.
    if (!user)
        return users.Add(id, std::move(given)) ? 1 : kListFull;

    CopyField(user->name, oldName);
    CopyField(user->channel, oldChannel);
    CopyField(user->account, oldAccount);
    *oldServer = user->server;
    *user = std::move(given);
    return 0;
}

std::uint32_t GetBotNetUserById(std::uint32_t id, std::uint32_t* access, std::uint32_t* admin, char* name,
                                char* channel, std::uint32_t* server, char* account, char* database) {
    return CopyUser(TheLibrary().BotNetUserList.Find(id), access, admin, name, channel, server, account, database);
}

std::uint32_t GetBotNetUserByAccount(const char* wanted, std::uint32_t* access, std::uint32_t* admin, char* name,
                                     char* channel, std::uint32_t* server, char* account, char* database) {
    return CopyUser(FindBy(&BotNetUser::account, wanted), access, admin, name, channel, server, account, database);
}

std::uint32_t GetBotNetUserByName(const char* wanted, std::uint32_t* access, std::uint32_t* admin, char* name,
                                  char* channel, std::uint32_t* server, char* account, char* database) {
    return CopyUser(FindBy(&BotNetUser::name, wanted), access, admin, name, channel, server, account, database);
}

std::uint32_t RemoveBotNetUser(std::uint32_t id, char* name, char* account, char* database) {
    auto& users = TheLibrary().BotNetUserList;
    const auto* const user = users.Find(id);
    if (!user)
        return 0;
    // The copies must come before the removal, after which `user` may no longer be used.
    CopyField(user->name, name);
    CopyField(user->account, account);
    CopyField(user->database, database);
    users.Remove(id, user);
    return id;
}

void ClearBotNetUsers() {
    TheLibrary().BotNetUserList = {};
}

} // namespace qerl::core
