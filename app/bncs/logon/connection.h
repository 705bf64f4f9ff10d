#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Opens the protocol, binary or text, once the connection stands and any proxy has accepted.
void StartProtocol(Session& session);
/// Brings the Battle.net side back to "not connected", however the connection ended.
void CloseBNCSConnection(Session& session);
/// The server's address; with `mask`, its last number is "*".
std::string GetServerIP(const Session& session, bool mask);

} // namespace qerl::bncs
