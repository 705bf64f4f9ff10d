#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Asks the chat server for a ticket to the realm. Does nothing unless the product is one of Diablo II's.
void LogonRealm(Session& session, std::string_view realm);

} // namespace qerl::bncs
