#pragma once

#include "platform/transport.h"

#include <map>
#include <vector>

namespace qerl::test {

/// The far end of one transport, for the test to play. Once the program has let go of it, it does nothing.
struct Peer {
    void Accept() const;
    void Send(std::string_view bytes) const;
    void SendFrom(const Endpoint& sender, std::string_view datagram) const;
    void Close() const;
    void Fail(SocketError error) const;

    /// What the program has sent since the last call.
    std::string TakeReceived();
    bool IsOpen() const { return listener != nullptr; }

    SocketProtocol protocol = SocketProtocol::Tcp;
    Endpoint address; // where the program connected to, or sent its last datagram
    Endpoint bound;
    std::string received;
    bool shutDown = false;
    TransportListener* listener = nullptr;
};

/// Nothing here leaves the process.
class FakeNetwork final : public Network {
public:
    std::unique_ptr<Transport> Open(SocketProtocol protocol) override;
    std::unique_ptr<Lookup> Resolve(const std::string& host, Resolved resolved) override;

    /// Answers the waiting look-ups from `hosts`.
    void AnswerLookups();
    /// The newest peer; the newest at this port. Both throw when there is none.
    Peer& Last();
    Peer& PeerAt(int port);

    std::vector<std::shared_ptr<Peer>> peers;
    std::map<std::string, std::string> hosts{{"localhost", "127.0.0.1"}};
    SocketError bindResult = kNoSocketError;

private:
    struct Question {
        std::string host;
        std::weak_ptr<Resolved> resolved;
    };

    std::vector<Question> questions_;
};

} // namespace qerl::test
