#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Builds and sends a message that needs nothing but the session's state. Does nothing for any other id.
void BuildBNCSMessage(Session& session, int id);
/// Joins the channel even if it has to be created; on the text gateway, by the command.
void JoinChannel(Session& session, std::string_view channel);

} // namespace qerl::bncs
