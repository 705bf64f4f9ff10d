#pragma once

#include "app/services/session.h"
#include "tests/support/bncs_world.h"

namespace qerl::test {

/// The side services beside a connected Battle.net session. Their own sockets are not connected yet.
struct ServicesWorld : BncsWorld {
    clsSocket logonServiceSocket{rt};
    clsSocket gameSocket{rt};
    services::Session services{rt, session, logonServiceSocket, realmSocket, gameSocket};
};

} // namespace qerl::test
