#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qerl {

/// Socket errors go by their Winsock numbers, which users see and search for.
enum SocketError : int {
    kNoSocketError = 0,
    kPermissionDenied = 10013,
    kInvalidArgument = 10022,
    kTooManyOpenFiles = 10024,
    kMessageTooLong = 10040,
    kOperationNotSupported = 10045,
    kAddressInUse = 10048,
    kAddressNotAvailable = 10049,
    kNetworkUnreachable = 10051,
    kConnectionAborted = 10053,
    kConnectionReset = 10054,
    kNoBufferSpace = 10055,
    kConnectionTimedOut = 10060,
    kConnectionRefused = 10061,
    kHostNotFound = 11001,
};

enum class SocketProtocol { Tcp, Udp };

struct Endpoint {
    std::string address; // dotted IPv4; empty for any
    std::uint16_t port = 0;
    bool operator==(const Endpoint&) const = default;
};

class Transport;

/// Called from the event loop, never from inside a call to the transport. Each call may destroy the transport.
class TransportListener {
public:
    virtual void OnConnected() = 0;
    /// The next bytes of a stream, or one datagram.
    virtual void OnReceived(std::string_view bytes, const Endpoint& sender) = 0;
    virtual void OnWritten(std::size_t sent, std::size_t remaining) = 0;
    virtual void OnIncoming(std::unique_ptr<Transport> connection) = 0;
    /// The peer has closed the stream, and everything it sent has been delivered.
    virtual void OnClosed() = 0;
    virtual void OnFailed(SocketError error) = 0;

protected:
    ~TransportListener() = default;
};

/// One TCP connection, TCP listener or UDP endpoint. Nothing blocks. Destroying it drops whatever is unsent.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void SetListener(TransportListener& listener) = 0;
    virtual SocketError Bind(const Endpoint& local) = 0;
    virtual SocketError Listen() = 0;
    virtual void Connect(const Endpoint& remote) = 0;
    virtual void Send(std::string_view bytes) = 0;
    virtual void SendTo(std::string_view datagram, const Endpoint& remote) = 0;
    /// Ends the stream once the unsent bytes have gone out; `OnClosed` follows unless the peer is dead.
    virtual void Shutdown() = 0;
    virtual Endpoint Local() const = 0;
    virtual Endpoint Remote() const = 0;
    virtual std::intptr_t Handle() const = 0;
};

/// A name look-up in progress. Destroying it cancels it; its own callback may do so.
class Lookup {
public:
    virtual ~Lookup() = default;
};

class Network {
public:
    /// Receives the host's first IPv4 address in dotted form, or the empty text when it has none.
    using Resolved = std::function<void(const std::string& address)>;

    virtual ~Network() = default;
    virtual std::unique_ptr<Transport> Open(SocketProtocol protocol) = 0;
    /// Answers from the event loop.
    [[nodiscard]] virtual std::unique_ptr<Lookup> Resolve(const std::string& host, Resolved resolved) = 0;
};

} // namespace qerl
