#pragma once

#include "app/services/session.h"

namespace qerl::services {

/// Opens the protocol once the connection stands and any proxy has accepted.
void StartRealmProtocol(Session& session);
void ParseMCPMessage(Session& session, std::string_view message);
void CloseMCPConnection(Session& session);

} // namespace qerl::services
