#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Prints the server's answer to a user query, with what we know besides. False, printing nothing, for another text.
bool ShowWhoisAnswer(Session& session, const ChatEvent& event);

} // namespace qerl::bncs
