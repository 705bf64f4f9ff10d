#pragma once

#include "app/services/realm/ids.h"
#include "app/services/session.h"

namespace qerl::services {

/// Opens the protocol once the connection stands and any proxy has accepted.
void StartRealmProtocol(Session& session);
void ParseMCPMessage(Session& session, std::string_view message);
/// Sends the start-up or asks for the message of the day. Does nothing for any other id.
void SendMCPMessage(Session& session, std::uint8_t id);
/// Logs on to the realm anew if `RealmReconnect` is set.
void CloseMCPConnection(Session& session);

} // namespace qerl::services
