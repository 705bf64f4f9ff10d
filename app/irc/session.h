#pragma once

#include "app/foundation/socket.h"
#include "app/irc/prefixes.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace qerl::irc {

struct TopicText {
    std::string channel;
    std::string text;
};

struct TopicSetter {
    std::string channel;
    std::string nick;
    std::string time;
};

/// A topic and who set it come in two replies, in either order.
struct TopicParts {
    std::optional<TopicText> topic;
    std::optional<TopicSetter> setter;
};

/// The channel modes, besides the users' own, that take an argument. A server may announce others.
struct ArgumentModes {
    std::string always = "beIk";
    std::string whenSet = "l";
};

/// With `Runtime::irc`, all that dies with the IRC connection.
struct Connection {
    bool IRCJoinPending = false;
    bool IRCInWhois = false;
    bool IRCReplyRequested = false; // the names and topic that follow a join are not printed
    TopicParts IRCTopicParts;
    std::array<std::string, kLowestRank> IRCNamesGroups; // by rank; a blank leads each name
    std::size_t IRCNamesCount = 0;
    std::string IRCLastSender;
    std::string IRCLastTarget;
    ArgumentModes argumentModes;
    std::map<std::string, std::int64_t, std::less<>> channelNumbers; // the sort number of each joined channel
};

struct Session {
    Runtime& rt;
    clsSocket& socket;
    Connection connection;
    bool IRCShowRaw = false;
    std::optional<Ticks> IRCLastKicked;
    std::optional<Ticks> IRCLastCtcpReply;
};

} // namespace qerl::irc
