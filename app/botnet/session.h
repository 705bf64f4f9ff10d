#pragma once

#include "app/foundation/socket.h"
#include "app/state/chat_event.h"

namespace qerl::botnet {

/// What the BotNet client needs of the folders that it cannot include.
class Ports {
public:
    virtual std::string GetServerIP() = 0;
    virtual std::string GetGatewayName(std::string_view address, bool withSuffix) = 0;
    virtual void SendInputLine(std::string_view text, bool raw) = 0;
    /// Says a stranger's words in the Battle.net channel; no part of them can run as a command.
    virtual void SendRelayedLine(std::string_view text, bool emote) = 0;

protected:
    ~Ports() = default;
};

/// With `Runtime::botnet`, all that dies with the BotNet connection.
struct Connection {};

struct Session {
    Runtime& rt;
    clsSocket& socket;
    Ports& ports;
    Connection connection;
};

} // namespace qerl::botnet
