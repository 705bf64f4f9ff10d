/*
 * Closes the realm socket when asked; starting and parsing leave the session as it is.
 */
#include "app/services/realm.h"

// TODO: placeholders
namespace qerl::services {

void StartRealmProtocol(Session&) {}

void ParseMCPMessage(Session&, std::string_view) {}

void CloseMCPConnection(Session& session) {
    session.realmSocket.CloseSocket();
}

} // namespace qerl::services
