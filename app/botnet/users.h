#pragma once

#include "app/botnet/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::botnet {

/// The channel of a bot that is not on Battle.net.
inline constexpr std::string_view kNotLoggedOn = "<Not logged on>";

/// Takes a change of `Connection::own` to the user table and the list.
ListChange StoreOwnEntry(Session& session);
void ClearUsers(Runtime& rt);

void HandleUserInfo(Session& session, Message& message);
void HandleUserLogoff(Session& session, Message& message);

} // namespace qerl::botnet
