/*
 * Declares the Network that opens TCP or UDP transports and starts host name look-ups.
 */
#pragma once

#include "platform/transport.h"

namespace qerl {

class QtNetwork final : public Network {
public:
    std::unique_ptr<Transport> Open(SocketProtocol protocol) override;
    std::unique_ptr<Lookup> Resolve(const std::string& host, Resolved resolved) override;
};

} // namespace qerl
