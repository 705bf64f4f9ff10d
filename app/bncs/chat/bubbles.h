#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Shows the chat bubble beside a user who has just spoken. The name is in its lookup form.
void UpdateChannelUserKey(Session& session, std::string_view name, int ping);
void AgeChannelUserKeys(Session& session);

} // namespace qerl::bncs
