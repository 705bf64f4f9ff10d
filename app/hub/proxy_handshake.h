#pragma once

#include "app/foundation/socket.h"

namespace qerl::hub {

/// The values of "SOCKS method".
enum ProxyMethod : int { kHttpProxy = 0, kSocks4 = 4, kSocks5 = 5 };

/// "HTTP" or "SOCKS".
std::string_view ProxyName(int method);

/// Asks the proxy that a socket is connected to for a tunnel. A refusal is only reported: the proxy's close or a
/// time-out ends the attempt.
class ProxyHandshake {
public:
    ProxyHandshake(Runtime& rt, clsSocket& socket, MonitorChannel channel)
        : rt_(rt), socket_(socket), channel_(channel) {}

    void Start(int method, const std::string& host, int port);
    /// Takes the proxy's replies from the socket, and leaves there what follows them. True when that opened the tunnel.
    bool Receive();
    /// The connection has ended.
    void Reset();

    /// Started and not accepted: what arrives is not the server's.
    bool IsPending() const { return step_ != Step::None && step_ != Step::Accepted; }
    bool IsAccepted() const { return step_ == Step::Accepted; }
    /// The host that the proxy was asked for: its address, if that had to be looked up.
    const std::string& Target() const { return host_; }

private:
    enum class Step { None, Resolving, Http, Socks4, Socks5Method, Socks5Logon, Socks5Connect, Refused, Accepted };

    void SendRequest();
    void SendSocks4Request();
    void SendSocks5Logon();
    void SendSocks5Request();
    void Send(Step next, std::string_view bytes, std::string_view secret = {});

    // Each waits, by changing nothing, until its reply is whole.
    void ReadReply(std::string_view held);
    void ReadHttpReply(std::string_view held);
    void ReadSocks4Reply(std::string_view held);
    void ReadSocks5Choice(std::string_view held);
    void ReadSocks5Reply(std::string_view held);

    void Take(std::size_t count);
    void Accept(std::size_t replyLength);
    void Refuse(std::string_view line = {});
    std::string MethodName() const;

    Runtime& rt_;
    clsSocket& socket_;
    MonitorChannel channel_;
    Step step_ = Step::None;
    int method_ = kSocks5;
    std::string host_;
    int port_ = 0;
    bool replyBegun_ = false;
    std::unique_ptr<Lookup> lookup_;
};

} // namespace qerl::hub
