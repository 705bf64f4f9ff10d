#pragma once

#include "app/foundation/runtime.h"

namespace qerl {

enum class SocketState {
    Closed = 0,
    Listening = 2,
    Resolving = 4,
    Resolved = 5,
    Connecting = 6,
    Connected = 7,
    Closing = 8,
    Error = 9,
};

/// One TCP connection, TCP listener or UDP endpoint. Its events come from the event loop, never from inside a call
/// to it. A handler may use, close and reconnect the socket, but not destroy it.
class clsSocket final : private TransportListener {
public:
    explicit clsSocket(Runtime& rt);

    std::function<void()> OnConnect;
    std::function<void()> OnClose;
    std::function<void(std::unique_ptr<Transport> request)> OnConnectionRequest;
    std::function<void(std::size_t bytesTotal)> OnDataArrival;
    std::function<void(int number)> OnError;
    std::function<void()> OnSendComplete;
    std::function<void(std::size_t sent, std::size_t remaining)> OnSendProgress;

    std::string Tag;

    /// Gives up whatever connection the socket had.
    void Connect(std::string_view host, int port);
    /// Port 0 and the empty address mean any.
    SocketError Bind(int localPort, std::string_view localIP = {});
    void Listen();
    void Accept(std::unique_ptr<Transport> request);
    /// A connected socket says goodbye and raises `OnClose` within five seconds, however often it is closed
    /// meanwhile. Any other closes at once, silently.
    void CloseSocket();

    /// TCP bytes given before the connection stands wait for it. A datagram goes to the remote host and port.
    void SendData(std::string_view data);
    /// Takes received bytes: all of them, or at most `maxLength` when that is not 0. A close discards what is left.
    std::string GetData(std::size_t maxLength = 0);
    /// Valid until the socket is next used.
    std::string_view PeekData(std::size_t maxLength = 0) const;
    std::size_t BytesReceived() const { return PeekData().size(); }

    SocketState State() const { return state_; }
    bool IsClosed() const { return state_ == SocketState::Closed; }
    bool IsConnected() const { return state_ == SocketState::Connected; }
    /// Closed or failed, and so free for the next connection.
    bool IsIdle() const { return IsClosed() || state_ == SocketState::Error; }

    SocketProtocol Protocol() const { return protocol_; }
    /// Has no effect while the socket is in use.
    void SetProtocol(SocketProtocol protocol);
    /// For UDP, the remote end becomes the sender of each datagram that arrives.
    void SetRemote(std::string_view host, int port);
    const std::string& RemoteHost() const { return remoteHost_; }
    const std::string& RemoteHostIP() const { return remote_.address; }
    int RemotePort() const { return remote_.port; }
    const std::string& LocalIP() const { return local_.address; }
    const std::string& LocalHostName() const { return local_.address; }
    int LocalPort() const { return local_.port; }
    std::intptr_t SocketHandle() const { return transport_ ? transport_->Handle() : -1; }

private:
    void OnConnected() override;
    void OnReceived(std::string_view bytes, const Endpoint& sender) override;
    void OnWritten(std::size_t sent, std::size_t remaining) override;
    void OnIncoming(std::unique_ptr<Transport> connection) override;
    void OnClosed() override;
    void OnFailed(SocketError error) override;

    Transport& EnsureTransport();
    void Resolve(void (clsSocket::*then)());
    void ConnectToAddress();
    void SendWaiting();
    void FailSoon(SocketError error);
    void Destroy(SocketState state);
    template <class Handler, class... Arguments>
    void Raise(const Handler& handler, Arguments&&... arguments);

    Runtime& rt_;
    SocketProtocol protocol_ = SocketProtocol::Tcp;
    SocketState state_ = SocketState::Closed;
    std::string remoteHost_;
    Endpoint remote_;
    Endpoint local_;
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<Lookup> lookup_;
    std::unique_ptr<Timer> timer_;
    std::vector<std::string> waiting_; // to be sent once there is somewhere to send it
    std::string received_;
    std::size_t taken_ = 0; // of `received_`; taking a message must not move the rest of a batch
};

/// Sends bytes that have no framing. The trace masks `secret` wherever it stands in them.
void SendRawData(Runtime& rt, clsSocket& socket, MonitorChannel channel, std::string_view data,
                 std::string_view secret = {});

} // namespace qerl
