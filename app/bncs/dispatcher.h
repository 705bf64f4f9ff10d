#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Takes one whole binary message of the chat server.
void HandleBNCSMessage(Session& session, std::string_view message);

} // namespace qerl::bncs
