#include "app/bncs/logon/connection.h"

// TODO: placeholders
namespace qerl::bncs {

void StartProtocol(Session&) {}

void CloseBNCSConnection(Session& session) {
    session.socket.CloseSocket();
    session.realmSocket.CloseSocket();
    session.rt.timers.StopTimer(TimerId::LogonTimeout);
    session.rt.timers.StopTimer(TimerId::ConnectTimeout);
    session.rt.bnet = {};
    session.connection = {};
}

std::string GetServerIP(const Session&, bool) {
    return {};
}

} // namespace qerl::bncs
