#include "app/services/game_server.h"

// TODO: placeholders
namespace qerl::services {

void ReceiveD2GSData(Session&, std::string_view) {}

void CloseD2GSConnection(Session& session) {
    session.gameSocket.CloseSocket();
}

} // namespace qerl::services
