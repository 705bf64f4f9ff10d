#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

// The channel's users stand both in the core library's list, which detects changes, and in `rt.lists.channel`, which
// the window shows. Names are in their lookup form.

/// Empties the list; a new listing is to follow.
void ClearChannelList(Session& session);
/// Adds the event's user or brings his row up to date, and prints the list's own notices. True for a new user, unless
/// he has just been announced as a duplicate.
bool ChannelList_AddName(Session& session, const ChatEvent& event);
void ChannelList_RemoveName(Runtime& rt, std::string_view name, int ping);
bool IsUserListed(const Runtime& rt, std::string_view name, int ping);
/// 1 to 5: representatives, administrators, operators, speakers, everybody else.
int GetChannelGroup(UserFlags flags);

} // namespace qerl::bncs
