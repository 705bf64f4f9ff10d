#pragma once

#include "app/services/session.h"

namespace qerl::services {

/// Takes the game server's stream, cut anywhere.
void ReceiveD2GSData(Session& session, std::string_view bytes);

} // namespace qerl::services
