#pragma once

#include "app/hub/hub.h"

namespace qerl::hub {

/// What the hub does with the events of one TCP socket.
struct SocketEvents {
    clsSocket Sockets::* socket;
    void (*OnConnect)(clsQerlBotv3&);
    void (*OnDataArrival)(clsQerlBotv3&);
    void (*OnClose)(clsQerlBotv3&);
    void (*OnError)(clsQerlBotv3&, int number);
};

extern const SocketEvents kBattleNetEvents;
extern const SocketEvents kRealmEvents;
extern const SocketEvents kLogonServiceEvents;
extern const SocketEvents kGameServerEvents;
extern const SocketEvents kBotNetEvents;
extern const SocketEvents kIRCEvents;

void ReportConnectError(Runtime& rt, std::string_view name, int number);

// These two print nothing while the connection reconnects silently.
void ReportFailure(Runtime& rt, ConnectionKind kind, std::string_view name, int number);
void ReportDisconnect(Runtime& rt, ConnectionKind kind, std::string_view name);

/// Starts the watchdog's count of silence afresh.
void NoteSignOfLife(Runtime& rt, ConnectionKind kind);

} // namespace qerl::hub
