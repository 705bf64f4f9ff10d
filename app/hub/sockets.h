#pragma once

#include "app/foundation/socket.h"

namespace qerl::hub {

/// The hub's sockets. They are made first, so that each protocol's session can refer to its own.
struct Sockets {
    Runtime& rt;
    clsSocket wsBNCS{rt};
    clsSocket wsMCP{rt};
    clsSocket wsUDP{rt};
    clsSocket wsBNLS{rt};
    clsSocket wsBotNet{rt};
    clsSocket wsIRC{rt};
    clsSocket wsD2GS{rt};
};

} // namespace qerl::hub
