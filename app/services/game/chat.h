#pragma once

#include "app/foundation/dispatch.h"
#include "app/services/session.h"

namespace qerl::services {

ChatColor GetD2GSNameColor(const Session& session, std::string_view name);
void OnGameChat(Session& session, Message& message);

} // namespace qerl::services
