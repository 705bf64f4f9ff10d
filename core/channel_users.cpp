/*
 * Keeps channel users in the shared library state under their names, where one name may occur with
 * several pings. Setting, removing and testing go through the same search, so the mode decides for
 * all three whether the ping must match as well.
 */
#include "core/library.h"

namespace qerl::core {
namespace {

auto* FindUser(const std::string& name, int ping, int mode) {
    return TheLibrary().ChannelUserList.Find(
        name, [&](const ChannelUser& user) { return mode == kByNameAlone || user.ping == ping; });
}

} // namespace

int SetChannelUser(const char* name, std::uint32_t flags, int ping, const char* text, int* conflict, int mode) {
    auto& users = TheLibrary().ChannelUserList;
    const std::string key(FieldOf(name));
    const std::string_view newText = FieldOf(text);
    auto* const user = FindUser(key, ping, mode);
    if (!user) {
        // A user of this name with another ping is reported as a conflict, but does not stop the
        // new one from being added.
        if (users.Find(key))
            *conflict = 1;
        return users.Add(key, {flags, ping, std::string(newText)}) ? 0 : kListFull;
    }

    *conflict = 0;
    if (user->flags == flags && user->ping == ping && user->text == newText)
        return kUnchanged;
    user->flags = flags;
    user->ping = ping;
    // An empty text leaves the stored one in place, while flags and ping are still replaced.
    if (!newText.empty())
        user->text = newText;
    return users.PositionOf(*user);
}

int RemoveChannelUser(int, const char* name, int ping, int mode) {
    const std::string key(FieldOf(name));
    return TheLibrary().ChannelUserList.Remove(key, FindUser(key, ping, mode));
}

int IsChannelUserAbsent(const char* name, int ping, int mode) {
    return FindUser(std::string(FieldOf(name)), ping, mode) == nullptr;
}

int ClearChannelUsers(ListView* list) {
    TheLibrary().ChannelUserList = {};
    if (list)
        list->Clear();
    return list != nullptr;
}

} // namespace qerl::core
