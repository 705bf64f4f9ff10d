#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Sends one chat line or server command as soon as the flood rule allows.
void SendChat(Session& session, std::string_view line);
void AutoDesignate(Session& session, std::string_view heir);

} // namespace qerl::bncs
