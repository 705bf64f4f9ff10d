#pragma once

#include "app/hub/hub.h"

namespace qerl::hub {

/// One of the four connections that the hub opens, and opens again, by itself.
struct Route {
    ConnectionKind kind;
    std::string_view name;
    clsSocket Sockets::* socket;
    ServerAddress ProfileSettings::* address;
    TimerId reconnectTimer;
    /// The protocol's own close routine.
    void (*close)(clsQerlBotv3&);
    void (*scheduleReconnect)(clsQerlBotv3&);
    /// The procedure of `reconnectTimer`.
    void (*reconnect)(clsQerlBotv3&);
};

/// Throws `std::invalid_argument` for the realm, which only the chat server can lead to.
const Route& RouteOf(ConnectionKind kind);
clsSocket& SocketOf(clsQerlBotv3& hub, ConnectionKind kind);

} // namespace qerl::hub
