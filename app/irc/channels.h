#pragma once

#include "app/irc/session.h"

// The channels that the program is in. Letter case does not count.
namespace qerl::irc {

bool IsIRCChannelJoined(const Runtime& rt, std::string_view channel);
/// The channel as it was spelled when it was joined; as it is given when it is not joined.
std::string_view GetIRCJoinedChannelName(const Runtime& rt, std::string_view channel);

/// Also gives the channel its heading in the user list.
void AddIRCJoinedChannel(Session& session, std::string_view channel);
/// Its users and rows go with it.
void RemoveIRCJoinedChannel(Session& session, std::string_view channel);

/// Whether the core library would keep this nick or channel whole, and not take it for a wildcard.
bool IsListable(std::string_view name, std::string_view wildcard);

} // namespace qerl::irc
