#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// A name as the channel list and the relay have it: the account alone, as one word of at most 32 characters.
std::string LookupName(std::string_view name);
/// A lookup name with its blanks again.
std::string SpelledName(std::string_view name);
/// A lookup name fit to print.
std::string ShownName(const Runtime& rt, std::string_view name);
/// The event's user in his colour; `color` is that of an ordinary user.
Segment NameSegment(const Runtime& rt, const ChatEvent& event, ChatColor color);

bool IsOwnName(const Runtime& rt, std::string_view name);
/// Where pings are fixed, they tell two users of one name apart.
bool IsOwnUser(const Runtime& rt, const ChatEvent& event);

/// Finds out, once a connection, whether the server marks accounts with a "*" for a Diablo II client.
void CheckNamePrefix(Session& session, const ChatEvent& received);

} // namespace qerl::bncs
