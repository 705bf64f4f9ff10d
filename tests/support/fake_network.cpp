/*
 * Plays the network within the process. Each opened transport shares a Peer with the test: what
 * the program does is written into the peer, and what the test does on the peer calls the
 * program's listener at once. Look-ups wait in a list until the test has them answered.
 */
#include "tests/support/fake_network.h"

#include <stdexcept>
#include <utility>

namespace qerl::test {
namespace {

class FakeTransport final : public Transport {
public:
    FakeTransport(std::shared_ptr<Peer> peer, SocketError bindResult)
        : peer_(std::move(peer)), bindResult_(bindResult) {}
    // From here on the peer's calls reach nobody, while the test can still read what was sent,
    // since the network's list shares the peer.
    ~FakeTransport() override { peer_->listener = nullptr; }

    void SetListener(TransportListener& listener) override { peer_->listener = &listener; }
    SocketError Listen() override { return kNoSocketError; }
    void Connect(const Endpoint& remote) override { peer_->address = remote; }
    void Send(std::string_view bytes) override { peer_->received += bytes; }
    void Shutdown() override { peer_->shutDown = true; }
    Endpoint Local() const override { return {"127.0.0.1", peer_->bound.port ? peer_->bound.port : kLocalPort}; }
    Endpoint Remote() const override { return peer_->address; }
    std::intptr_t Handle() const override { return 3; }

    SocketError Bind(const Endpoint& local) override {
        peer_->bound = local;
        return bindResult_;
    }

    void SendTo(std::string_view datagram, const Endpoint& remote) override {
        peer_->address = remote;
        Send(datagram);
    }

private:
    static constexpr std::uint16_t kLocalPort = 50000;

    std::shared_ptr<Peer> peer_;
    SocketError bindResult_;
};

// Owns the callback; the question holds it weakly, so destroying the look-up cancels it.
struct FakeLookup final : Lookup {
    std::shared_ptr<Network::Resolved> resolved;
};

} // namespace

void Peer::Accept() const {
    if (listener)
        listener->OnConnected();
}

void Peer::Send(std::string_view bytes) const {
    // A copy, so that the listener may connect or send elsewhere, which overwrites the address,
    // while it still reads the sender.
    SendFrom(Endpoint(address), bytes);
}

void Peer::SendFrom(const Endpoint& sender, std::string_view datagram) const {
    if (listener)
        listener->OnReceived(datagram, sender);
}

void Peer::Close() const {
    if (listener)
        listener->OnClosed();
}

void Peer::Fail(SocketError error) const {
    if (listener)
        listener->OnFailed(error);
}

std::string Peer::TakeReceived() {
    return std::exchange(received, {});
}

std::unique_ptr<Transport> FakeNetwork::Open(SocketProtocol protocol) {
    peers.push_back(std::make_shared<Peer>(Peer{.protocol = protocol}));
    return std::make_unique<FakeTransport>(peers.back(), bindResult);
}

std::unique_ptr<Lookup> FakeNetwork::Resolve(const std::string& host, Resolved resolved) {
    auto lookup = std::make_unique<FakeLookup>();
    lookup->resolved = std::make_shared<Resolved>(std::move(resolved));
    questions_.push_back({host, lookup->resolved});
    return lookup;
}

void FakeNetwork::AnswerLookups() {
    // The list is emptied first, so a question asked by a callback waits for the next call. An
    // unknown host gets an empty address.
    for (const Question& question : std::exchange(questions_, {}))
        if (const auto resolved = question.resolved.lock())
            (*resolved)(hosts.contains(question.host) ? hosts.at(question.host) : "");
}

Peer& FakeNetwork::Last() {
    // With no peers the index wraps around and at() throws, where back() would be undefined.
    return *peers.at(peers.size() - 1);
}

Peer& FakeNetwork::PeerAt(int port) {
    for (auto peer = peers.rbegin(); peer != peers.rend(); ++peer)
        if ((*peer)->protocol == SocketProtocol::Tcp && (*peer)->address.port == port)
            return **peer;
    throw std::out_of_range("nothing has connected to port " + std::to_string(port));
}

} // namespace qerl::test
