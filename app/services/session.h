#pragma once

#include "app/bncs/session.h"

namespace qerl::services {

/// Dies with the connection to the logon service.
struct LogonServiceState {
    bool BNLSAuthorized = false;
};

/// Dies with the realm connection.
struct RealmState {
    bool RealmReconnect = false;
};

/// Dies with the connection to the game server.
struct GameState {
    std::uint32_t OwnUnitId = 0;
};

struct Session {
    Runtime& rt;
    bncs::Session& bncs;
    clsSocket& logonServiceSocket;
    clsSocket& realmSocket;
    clsSocket& gameSocket;

    LogonServiceState logonService;
    RealmState realm;
    GameState game;
};

} // namespace qerl::services
