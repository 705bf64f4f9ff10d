#include "core/ascii.h"
#include "core/library.h"

namespace qerl::core {
namespace {

std::string KeyOf(const char* nick) {
    return LowerAscii(FieldOf(nick));
}

bool IsAllChannels(const char* channel) {
    return EqualsIgnoreCase(TextOf(channel), kAllChannels);
}

auto IsIn(const char* channel) {
    return [wanted = FieldOf(channel)](const IRCUser& user) { return EqualsIgnoreCase(user.channel, wanted); };
}

} // namespace

int SetIRCUser(const char* nick, const char* prefixes, const char* extra, const char* channel) {
    auto& users = TheLibrary().IRCUserList;
    const std::string key = KeyOf(nick);
    IRCUser given{std::string(FieldOf(nick)), std::string(FieldOf(prefixes)), std::string(FieldOf(extra)),
                  std::string(FieldOf(channel))};
    auto* const user = users.Find(key, IsIn(channel));
    if (!user)
        return users.Add(key, std::move(given)) ? 0 : kListFull;

    user->nick = std::move(given.nick);
    user->prefixes = std::move(given.prefixes);
    if (!given.extra.empty())
        user->extra = std::move(given.extra);
    return users.PositionOf(*user);
}

int RemoveIRCUser(const char* nick, const char* channel) {
    auto& users = TheLibrary().IRCUserList;
    const std::string key = KeyOf(nick);
    const bool everywhere = IsAllChannels(channel);
    const auto isInChannel = IsIn(channel);
    if (key == kAllNicks)
        return users.RemoveIf([&](const IRCUser& user) { return everywhere || isInChannel(user); });
    if (!everywhere)
        return users.Remove(key, users.Find(key, isInChannel));

    int removed = 0;
    while (users.Remove(key, users.Find(key)) != 0)
        ++removed;
    return removed;
}

int RenameIRCUser(const char* oldNick, const char* newNick) {
    auto& users = TheLibrary().IRCUserList;
    const std::string key = KeyOf(oldNick);
    int renamed = 0;
    for (IRCUser& user : users.Under(key)) {
        user.nick = FieldOf(newNick);
        ++renamed;
    }
    users.Refile(key, KeyOf(newNick));
    return renamed;
}

int CountIRCChannelUsers(const char* channel) {
    return static_cast<int>(std::ranges::count_if(TheLibrary().IRCUserList.Unordered(), IsIn(channel)));
}

int GetIRCUser(const char* nick, const char* channel, char* prefixes, char* storedNick, char* extra) {
    auto& users = TheLibrary().IRCUserList;
    const std::string key = KeyOf(nick);
    const IRCUser* const user = IsAllChannels(channel) ? users.Find(key) : users.Find(key, IsIn(channel));
    if (!user)
        return 1;
    if (prefixes)
        CopyWholeText(user->prefixes, prefixes);
    if (storedNick)
        CopyWholeText(user->nick, storedNick);
    if (extra)
        CopyWholeText(user->extra, extra);
    return 0;
}

void ClearIRCUsers() {
    TheLibrary().IRCUserList = {};
}

} // namespace qerl::core
