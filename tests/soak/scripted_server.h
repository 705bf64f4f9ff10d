#pragma once

#include "tests/support/fake_network.h"

namespace qerl::test {

enum class Loss { Close, Reset, CutShort, Refusal, Silence };

/// A server on the fake network that logs one client on, keeps it busy with strangers, and loses it when told to.
class ScriptedServer {
public:
    explicit ScriptedServer(int port) : port(port) {}
    virtual ~ScriptedServer() = default;

    /// Accepts or refuses the connection if it is new, and answers what has come. False when there was nothing to do.
    bool Serve(const std::shared_ptr<Peer>& peer);
    /// Sends the next chat event.
    void Chat() { Send(Event(events++)); }
    void Lose(Loss loss);
    /// Whether the client has got as far as this server's chat.
    bool HasGuest() const { return arrived_ && !silent_ && client_->IsOpen() && !client_->shutDown; }

    const int port;
    int events = 0;
    int arrivals = 0;

protected:
    /// Strangers come and go in the order of their numbers; this many are there at once.
    static constexpr int kCrowd = 30;

    virtual void Answer(Peer& peer, std::string_view bytes) = 0;
    virtual std::string Event(int number) = 0;

    /// The peer has introduced itself as a chat client.
    void Greet(Peer& peer);
    void Arrive();
    void Send(std::string_view bytes) const { client_->Send(bytes); }
    int OldestStranger() const { return newestStranger_ - kCrowd + 1; }
    static std::string NameOf(int stranger);
    static std::string Remark(int number);

    int newestStranger_ = kCrowd + 1;

private:
    std::vector<std::shared_ptr<Peer>> accepted_;
    std::shared_ptr<Peer> client_;
    int refusalsDue_ = 0;
    bool arrived_ = false;
    bool silent_ = false;
};

} // namespace qerl::test
