#include "app/foundation/socket.h"

#include "app/foundation/bytes.h"
#include "app/foundation/text.h"
#include "app/foundation/trace.h"

#include <utility>

namespace qerl {
namespace {

constexpr int kCloseTimeout = 5000; // a dead peer never answers our goodbye

bool IsPort(int port) {
    return std::in_range<std::uint16_t>(port);
}

} // namespace

clsSocket::clsSocket(Runtime& rt) : rt_(rt), timer_(rt.clock.MakeTimer()) {}

template <class Handler, class... Arguments>
void clsSocket::Raise(const Handler& handler, Arguments&&... arguments) {
    try {
        if (handler)
            handler(std::forward<Arguments>(arguments)...);
    } catch (const std::exception& error) {
        ReportInternalError(rt_, error.what());
    }
}

void clsSocket::Connect(std::string_view host, int port) {
    if (!IsIdle())
        Destroy(SocketState::Closed);
    SetRemote(host, port);
    state_ = SocketState::Resolving;
    if (remoteHost_.empty() || !IsPort(port))
        FailSoon(remoteHost_.empty() ? kHostNotFound : kInvalidArgument);
    else if (remote_.address.empty())
        Resolve(&clsSocket::ConnectToAddress);
    else
        ConnectToAddress();
}

SocketError clsSocket::Bind(int localPort, std::string_view localIP) {
    if (!IsPort(localPort))
        return kInvalidArgument;
    Destroy(SocketState::Closed);
    const SocketError error = EnsureTransport().Bind({std::string(localIP), static_cast<std::uint16_t>(localPort)});
    if (error == kNoSocketError)
        local_ = transport_->Local();
    else
        transport_.reset();
    return error;
}

void clsSocket::Listen() {
    state_ = EnsureTransport().Listen() == kNoSocketError ? SocketState::Listening : SocketState::Error;
    local_ = transport_->Local();
}

void clsSocket::Accept(std::unique_ptr<Transport> request) {
    Destroy(SocketState::Connected);
    protocol_ = SocketProtocol::Tcp;
    transport_ = std::move(request);
    transport_->SetListener(*this);
    local_ = transport_->Local();
    remote_ = transport_->Remote();
    remoteHost_ = remote_.address;
}

void clsSocket::CloseSocket() {
    if (state_ == SocketState::Closing) // its owner counts on the `OnClose` that is on its way
        return;
    if (!IsConnected()) {
        Destroy(SocketState::Closed);
        return;
    }
    state_ = SocketState::Closing;
    transport_->Shutdown();
    timer_->Start(kCloseTimeout, [this] { OnClosed(); });
}

void clsSocket::SendData(std::string_view data) {
    if (IsConnected()) {
        transport_->Send(data);
    } else if (protocol_ == SocketProtocol::Udp) {
        waiting_.emplace_back(data);
        if (remote_.address.empty())
            Resolve(&clsSocket::SendWaiting);
        else
            SendWaiting();
    } else if (state_ == SocketState::Resolving || state_ == SocketState::Connecting) {
        waiting_.emplace_back(data);
    }
}

std::string clsSocket::GetData(std::size_t maxLength) {
    std::string data(PeekData(maxLength));
    taken_ += data.size();
    return data;
}

std::string_view clsSocket::PeekData(std::size_t maxLength) const {
    return Mid(received_, taken_, maxLength == 0 ? std::string_view::npos : maxLength);
}

void clsSocket::SetProtocol(SocketProtocol protocol) {
    if (!transport_)
        protocol_ = protocol;
}

void clsSocket::SetRemote(std::string_view host, int port) {
    remoteHost_ = host;
    remote_ = {IsDottedNumber(remoteHost_) ? remoteHost_ : "", static_cast<std::uint16_t>(port)};
}

void clsSocket::OnConnected() {
    local_ = transport_->Local();
    state_ = SocketState::Connected;
    SendWaiting();
    Raise(OnConnect);
}

void clsSocket::OnReceived(std::string_view bytes, const Endpoint& sender) {
    if (state_ == SocketState::Closing) // nobody is going to take these
        return;
    if (protocol_ == SocketProtocol::Udp)
        SetRemote(sender.address, sender.port);
    received_.erase(0, std::exchange(taken_, 0)).append(bytes);
    Raise(OnDataArrival, received_.size());
}

void clsSocket::OnWritten(std::size_t sent, std::size_t remaining) {
    Raise(OnSendProgress, sent, remaining);
    if (remaining == 0)
        Raise(OnSendComplete);
}

void clsSocket::OnIncoming(std::unique_ptr<Transport> connection) {
    Raise(OnConnectionRequest, std::move(connection));
}

void clsSocket::OnClosed() {
    Destroy(SocketState::Closed);
    Raise(OnClose);
}

void clsSocket::OnFailed(SocketError error) {
    if (state_ == SocketState::Closing) { // however it ends, it was meant to
        OnClosed();
        return;
    }
    if (protocol_ == SocketProtocol::Tcp)
        Destroy(SocketState::Error);
    else
        waiting_.clear();
    Raise(OnError, error);
}

Transport& clsSocket::EnsureTransport() {
    if (!transport_) {
        transport_ = rt_.network.Open(protocol_);
        transport_->SetListener(*this);
    }
    return *transport_;
}

void clsSocket::Resolve(void (clsSocket::*then)()) {
    lookup_ = rt_.network.Resolve(remoteHost_, [this, then](const std::string& address) {
        remote_.address = address;
        if (address.empty())
            OnFailed(kHostNotFound);
        else
            (this->*then)();
    });
}

void clsSocket::ConnectToAddress() {
    state_ = SocketState::Connecting;
    EnsureTransport().Connect(remote_);
}

void clsSocket::SendWaiting() {
    for (const std::string& data : std::exchange(waiting_, {})) {
        if (protocol_ == SocketProtocol::Udp)
            EnsureTransport().SendTo(data, remote_);
        else
            transport_->Send(data);
    }
}

void clsSocket::FailSoon(SocketError error) {
    timer_->Start(0, [this, error] {
        timer_->Stop();
        OnFailed(error);
    });
}

void clsSocket::Destroy(SocketState state) {
    state_ = state;
    transport_.reset();
    lookup_.reset();
    timer_->Stop();
    waiting_.clear();
    received_.clear();
    taken_ = 0;
}

void SendRawData(Runtime& rt, clsSocket& socket, MonitorChannel channel, std::string_view data,
                 std::string_view secret) {
    if (rt.NetworkMonitorOpen)
        TraceSent(rt, channel, "", ReplaceAll(data, secret, std::string(secret.size(), kMaskedByte)));
    socket.SendData(data);
}

} // namespace qerl
