#include "app/irc/connection.h"

// TODO: placeholders
namespace qerl::irc {

void IRCRegister(Session&) {}

void CloseIRCConnection(Session& session) {
    session.socket.CloseSocket();
    session.rt.irc = {};
}

void SendIRCLine(Session& session, std::string_view line) {
    session.socket.SendData(std::string(line) + "\r\n");
}

} // namespace qerl::irc
