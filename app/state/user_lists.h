#pragma once

#include "app/state/flags.h"

#include <string>
#include <vector>

// The rows of the three user lists, in the order they were added. Whoever changes them refreshes the list's view,
// which does the sorting. An `id` comes from `UserLists::NextRowId` and lets the selection follow its row.
namespace qerl {

struct ChannelRow {
    std::uint64_t id = 0;
    int sortNumber = 0; // rank group x 100000 + order of arrival
    int bubble = 0;     // chat-bubble countdown, 0 to 3
    std::string name;
    UserFlags flags = 0;
    int ping = 0;
    std::string statstring;
};

struct BotNetRow {
    std::uint64_t id = 0;
    std::uint32_t userId = 0;
    std::string text; // the user's display name
    std::string database;
};

struct IRCRow {
    std::uint64_t id = 0;
    std::int64_t sortNumber = 0; // the channel's number + the rank of the user's prefix
    std::string channel;
    std::string nick; // empty in the row that heads a channel
    std::string prefixes;
};

struct UserLists {
    std::vector<ChannelRow> channel;
    std::vector<BotNetRow> botnet;
    std::vector<IRCRow> irc;
    std::uint64_t lastRowId = 0;

    std::uint64_t NextRowId() { return ++lastRowId; }
};

} // namespace qerl
