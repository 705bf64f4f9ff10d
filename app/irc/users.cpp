#include "app/irc/users.h"

#include "app/foundation/text.h"
#include "app/irc/channels.h"

#include <algorithm>

namespace qerl::irc {
namespace {

constexpr std::string_view kServices[] = {"ChanServ", "NickServ", "MemoServ", "OperServ", "HelpServ",
                                          "HostServ", "RootServ", "StatServ", "Global"};

bool IsNick(std::string_view nick) {
    return IsListable(nick, kAllNicks);
}

/// Folds ASCII letters only, as the library does: the rows must tell apart the same users as its list.
bool IsSameNick(std::string_view a, std::string_view b) {
    const auto fold = [](char letter) { return letter >= 'A' && letter <= 'Z' ? ToLower(letter) : letter; };
    return std::ranges::equal(a, b, {}, fold, fold);
}

auto IsRowOf(std::string_view nick, std::string_view joinedChannel) {
    return [=](const IRCRow& row) { return IsSameNick(row.nick, nick) && row.channel == joinedChannel; };
}

} // namespace

std::optional<IRCUser> FindUser(const Runtime& rt, std::string_view nick, std::string_view channel) {
    return IsNick(nick) && IsListable(channel, kAllChannels) ? GetIRCUser(rt.core, nick, channel) : std::nullopt;
}

void StoreUser(Session& session, std::string_view nick, std::string_view prefixes, std::string_view host,
               std::string_view channel) {
    Runtime& rt = session.rt;
    const auto joined = session.connection.channelNumbers.find(GetIRCJoinedChannelName(rt, channel));
    if (joined == session.connection.channelNumbers.end() || !IsNick(nick))
        return;
    const auto& [name, number] = *joined;
    const auto before = GetIRCUser(rt.core, nick, name);
    const ListChange change = SetIRCUser(rt.core, nick, prefixes, host, name);

    IRCRow row{0, number + GetIRCPrefixRank(prefixes), name, std::string(nick), std::string(prefixes)};
    if (change == ListChange::Added && rt.settings.IRCChannelList) {
        row.id = rt.lists.NextRowId();
        rt.lists.irc.push_back(std::move(row));
    } else if (before && before->prefixes != prefixes) { // a repeated list of names must not search the rows
        if (const auto shown = std::ranges::find_if(rt.lists.irc, IsRowOf(nick, name)); shown != rt.lists.irc.end()) {
            row.id = shown->id;
            *shown = std::move(row);
        }
    }
}

void RemoveUser(Runtime& rt, std::string_view nick, std::string_view channel) {
    channel = GetIRCJoinedChannelName(rt, channel);
    if (!IsNick(nick) || !IsIRCChannelJoined(rt, channel) || !RemoveIRCUser(rt.core, nick, channel))
        return;
    std::erase_if(rt.lists.irc, IsRowOf(nick, channel));
    rt.display.IRCList().Refresh();
}

void RemoveUserEverywhere(Runtime& rt, std::string_view nick) {
    if (!IsNick(nick) || !RemoveIRCUser(rt.core, nick, kAllChannels))
        return;
    std::erase_if(rt.lists.irc, [&](const IRCRow& row) { return IsSameNick(row.nick, nick); });
    rt.display.IRCList().Refresh();
}

void RenameUser(Runtime& rt, std::string_view oldNick, std::string_view newNick) {
    if (!IsNick(oldNick) || !IsNick(newNick))
        return;
    if (!IsSameNick(oldNick, newNick))
        RemoveUserEverywhere(rt, newNick); // whoever had that nick has gone unseen
    if (RenameIRCUser(rt.core, oldNick, newNick) == 0)
        return;
    for (IRCRow& row : rt.lists.irc)
        if (IsSameNick(row.nick, oldNick))
            row.nick = newNick;
    rt.display.IRCList().Refresh();
}

std::string GetIRCUserPrefix(const Runtime& rt, std::string_view nick, std::string_view channel) {
    const auto user = rt.settings.IRCShowUserMode ? FindUser(rt, nick, channel) : std::nullopt;
    return user ? user->prefixes.substr(0, 1) : std::string();
}

std::optional<std::string> GetIRCNickProperCase(const Runtime& rt, std::string_view nick) {
    if (const auto user = GetIRCUser(rt.core, nick, kAllChannels))
        return user->nick;
    for (const std::string_view service : kServices)
        if (EqualsIgnoreCase(service, nick))
            return std::string(service);
    return std::nullopt;
}

} // namespace qerl::irc
