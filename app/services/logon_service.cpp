#include "app/services/logon_service.h"

// TODO: placeholders
namespace qerl::services {

void ParseBNLSMessage(Session&, std::string_view) {}

void SendBNLSMessage(Session&, std::uint8_t) {}

void VerifyServerSignature(Session&) {}

void CloseBNLSConnection(Session& session) {
    session.logonServiceSocket.CloseSocket();
}

} // namespace qerl::services
