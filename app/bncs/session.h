#pragma once

#include "app/bncs/chat/state.h"
#include "app/bncs/events/state.h"
#include "app/bncs/ids.h"
#include "app/bncs/logon/state.h"
#include "app/bncs/ports.h"
#include "app/bncs/replies/state.h"
#include "app/foundation/socket.h"
#include "app/profile/session.h"

namespace qerl::bncs {

/// With `Runtime::bnet`, all that dies with the Battle.net connection.
struct Connection {
    bool ProxyInUse = false;
    std::string proxiedServer;  // the host that the proxy was asked for
    std::string hashedUsername; // stands in for the profile's name when "Hashed username" says so
    LogonState logon;
    EventState events;
    SendState send;
    ReplyState replies;
};

struct Session {
    Runtime& rt;
    profile::Session& profile;
    clsSocket& socket;
    clsSocket& realmSocket;
    Ports& ports;

    Connection connection;
    // The banner outlives the connection, so that a reconnect does not announce it again.
    std::uint32_t CurrentAdId = 0;
    std::string CurrentAdFile;
    std::deque<Advertisement> AdHistory;

    ChannelMemory channels;

    IdleState idle;
    FloodState flood;

    std::string RealmTitle;
};

/// The account that this connection logs on with.
inline const std::string& LogonName(const Session& session) {
    const std::string& hashed = session.connection.hashedUsername;
    return hashed.empty() ? session.rt.settings.Username : hashed;
}

} // namespace qerl::bncs
