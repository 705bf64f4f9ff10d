#pragma once

#include "app/foundation/socket.h"

namespace qerl::irc {

/// With `Runtime::irc`, all that dies with the IRC connection.
struct Connection {};

struct Session {
    Runtime& rt;
    clsSocket& socket;
    Connection connection;
    bool IRCShowRaw = false;
};

} // namespace qerl::irc
