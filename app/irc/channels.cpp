/*
 * Keeps the joined channels, a sort number for each and, if the setting is on, a heading row in
 * the user list. Lookups ignore letter case, but numbers and headings are stored under the
 * spelling of the join. Adding and removing keep the three in step.
 */
#include "app/irc/channels.h"

#include "app/foundation/core_lists.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/text.h"

#include <algorithm>
#include <ranges>

namespace qerl::irc {
namespace {

constexpr std::size_t kMostChannels = 1000;

auto FindJoined(const Runtime& rt, std::string_view channel) {
    return std::ranges::find_if(rt.irc.IRCJoinedChannels,
                                [&](std::string_view joined) { return EqualsIgnoreCase(joined, channel); });
}

/// Each channel has a range of numbers to itself, for its heading and its ranks, so that no two interleave.
std::int64_t FreeChannelNumber(const Connection& connection, std::string_view channel) {
    constexpr std::int64_t kRange = kLowestRank + 1;
    const auto taken = std::views::values(connection.channelNumbers);
    // If kLowestRank were 5, a range would be 6 wide: color 3 starts at 18, and if that is taken,
    // 24 and then 30 are tried. Starts are multiples of the width, so ranges cannot overlap.
    std::int64_t number = GetIRCNickColor(channel) * kRange;
    while (std::ranges::find(taken, number) != taken.end())
        number += kRange;
    return number;
}

} // namespace

bool IsIRCChannelJoined(const Runtime& rt, std::string_view channel) {
    return FindJoined(rt, channel) != rt.irc.IRCJoinedChannels.end();
}

std::string_view GetIRCJoinedChannelName(const Runtime& rt, std::string_view channel) {
    const auto joined = FindJoined(rt, channel);
    // The view points into the joined list or at the caller's own text, so use it before either
    // changes.
    return joined != rt.irc.IRCJoinedChannels.end() ? std::string_view(*joined) : channel;
}

void AddIRCJoinedChannel(Session& session, std::string_view channel) {
    Runtime& rt = session.rt;
    // Unlistable, duplicate and surplus channels are ignored without a message.
    if (!IsListable(channel, kAllChannels) || IsIRCChannelJoined(rt, channel) ||
        rt.irc.IRCJoinedChannels.size() >= kMostChannels)
        return;
    const std::int64_t number = FreeChannelNumber(session.connection, channel);
    session.connection.channelNumbers.emplace(channel, number);
    rt.irc.IRCJoinedChannels.emplace_back(channel);
    if (rt.settings.IRCChannelList) {
        rt.lists.irc.push_back({rt.lists.NextRowId(), number, std::string(channel), {}, {}});
        rt.display.IRCList().Refresh();
    }
    rt.display.UpdateListCaption();
}

void RemoveIRCJoinedChannel(Session& session, std::string_view channel) {
    Runtime& rt = session.rt;
    const auto joined = FindJoined(rt, channel);
    if (joined == rt.irc.IRCJoinedChannels.end())
        return;
    // Rows and numbers are looked up by the stored spelling, so the entry that joined points at
    // has to be erased last.
    RemoveIRCUser(rt.core, kAllNicks, *joined);
    std::erase_if(rt.lists.irc, [&](const IRCRow& row) { return row.channel == *joined; });
    session.connection.channelNumbers.erase(*joined);
    rt.irc.IRCJoinedChannels.erase(joined);
    rt.display.IRCList().Refresh();
    rt.display.UpdateListCaption();
}

// A nick equal to the wildcard must be refused: removing that one user would remove them all, as
// RemoveIRCJoinedChannel does on purpose with kAllNicks.
bool IsListable(std::string_view name, std::string_view wildcard) {
    const auto endsText = [](char byte) { return byte == '\0' || byte == '\r' || byte == '\n'; };
    return !name.empty() && name.size() <= core::kLongestField && std::ranges::none_of(name, endsText) &&
           !EqualsIgnoreCase(name, wildcard);
}

} // namespace qerl::irc
