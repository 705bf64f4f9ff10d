/*
 * Runs the Qt transports over real loopback sockets and waits on the Qt event loop for their
 * callbacks. Each End owns one transport and records what it is told; the listening End passes an
 * accepted connection on to the End set in its accepted field. Several tests check that a call
 * reports nothing before it returns, as results must come later from the loop.
 */
#include "platform/qt/qt_network.h"

#include <QTest>

#include <gtest/gtest.h>

namespace qerl {
namespace {

/// One end of a connection, and all that it has been told.
struct End final : TransportListener {
    void Use(std::unique_ptr<Transport> opened) {
        transport = std::move(opened);
        transport->SetListener(*this);
    }

    void OnConnected() override { connected = true; }
    void OnWritten(std::size_t, std::size_t) override {}
    void OnIncoming(std::unique_ptr<Transport> connection) override { accepted->Use(std::move(connection)); }
    void OnClosed() override { Finish(kNoSocketError); }
    void OnFailed(SocketError failure) override { Finish(failure); }

    // Bytes and sender are copied before the transport goes, since destroying it may take their
    // storage along.
    void OnReceived(std::string_view bytes, const Endpoint& from) override {
        pieces.emplace_back(bytes);
        received += bytes;
        sender = from;
        if (hangUpOnData)
            transport.reset();
    }

    // The error stays empty until an end is reported, so an orderly close, kNoSocketError, can be
    // told from no end at all.
    void Finish(SocketError result) {
        error = result;
        transport.reset();
    }

    std::unique_ptr<Transport> transport;
    End* accepted = nullptr;
    bool connected = false;
    bool hangUpOnData = false;
    std::vector<std::string> pieces;
    std::string received;
    Endpoint sender;
    std::optional<SocketError> error;
};

template <class Condition>
bool Eventually(Condition condition) {
    // The cast lets a condition return an optional, whose conversion to bool is explicit. The wait
    // gives up after 30 seconds.
    return QTest::qWaitFor([&] { return static_cast<bool>(condition()); }, 30000);
}

struct RealNetwork : testing::Test {
    Endpoint Bind(End& end, SocketProtocol protocol) {
        end.Use(network.Open(protocol));
        // Port 0 lets the system pick a free one, which Local then returns.
        EXPECT_EQ(end.transport->Bind({"127.0.0.1", 0}), kNoSocketError);
        return end.transport->Local();
    }

    void Connect() {
        const Endpoint address = Bind(listener, SocketProtocol::Tcp);
        // This must be set before listening, because OnIncoming dereferences it.
        listener.accepted = &server;
        ASSERT_EQ(listener.transport->Listen(), kNoSocketError);
        const Endpoint bound = Bind(client, SocketProtocol::Tcp);
        client.transport->Connect(address);
        EXPECT_FALSE(client.connected);
        ASSERT_TRUE(Eventually([&] { return client.connected && server.transport; }));
        EXPECT_EQ(server.transport->Remote(), bound);
    }

    QtNetwork network;
    End listener, server, client;
};

TEST_F(RealNetwork, DeliversAFloodInBoundedPiecesAndAllOfItBeforeTheClose) {
    // A fatal assertion leaves just the function it is in, so the wrapper is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(Connect());
    std::string flood;
    // Appending the current size gives 0 to 9, then 10, 12, 14 and so on, so a lost or swapped
    // piece changes the text.
    while (flood.size() < 3'000'000)
        flood += std::to_string(flood.size());
    server.transport->Send(flood);
    server.transport->Shutdown();
    ASSERT_TRUE(Eventually([&] { return client.error && server.error; }));
    EXPECT_EQ(client.error, kNoSocketError);
    EXPECT_TRUE(client.received == flood);
    for (const std::string& piece : client.pieces)
        EXPECT_LE(piece.size(), 64U * 1024);
}

TEST_F(RealNetwork, SurvivesBeingDestroyedByItsListener) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    client.hangUpOnData = true;
    // This is more than one piece of 64 KiB can hold, so data is still due when the client drops
    // its transport in the first callback.
    server.transport->Send(std::string(500'000, 'x'));
    ASSERT_TRUE(Eventually([&] { return server.error; }));
    EXPECT_EQ(client.pieces.size(), 1U);
    EXPECT_FALSE(client.error);
}

TEST_F(RealNetwork, GivesUpOnAPeerThatTakesNothing) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    for (int i = 0; i < 10; ++i)
        client.transport->Send(std::string(1'000'000, 'x'));
    EXPECT_FALSE(client.error);
    ASSERT_TRUE(Eventually([&] { return client.error; }));
    EXPECT_EQ(client.error, kNoBufferSpace);
}

TEST_F(RealNetwork, ReportsARefusalFromTheEventLoop) {
    // The port is bound but not listening, so a connection to it is refused.
    const Endpoint deaf = Bind(listener, SocketProtocol::Tcp);
    client.Use(network.Open(SocketProtocol::Tcp));
    client.transport->Connect(deaf);
    EXPECT_FALSE(client.error);
    ASSERT_TRUE(Eventually([&] { return client.error; }));
    EXPECT_EQ(client.error, kConnectionRefused);
}

TEST_F(RealNetwork, KeepsDatagramsApartAndRefusesATakenPort) {
    const Endpoint address = Bind(server, SocketProtocol::Udp);
    EXPECT_EQ(network.Open(SocketProtocol::Udp)->Bind(address), kAddressInUse);
    const Endpoint from = Bind(client, SocketProtocol::Udp);
    for (const char* datagram : {"one", "", "two"})
        client.transport->SendTo(datagram, address);
    // The empty datagram is not reported, so three sends give two pieces.
    ASSERT_TRUE(Eventually([&] { return server.pieces.size() == 2; }));
    EXPECT_EQ(server.pieces, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(server.sender, from);
}

TEST_F(RealNetwork, AnswersALookUpLaterUnlessItIsCancelled) {
    std::vector<std::string> answers;
    std::unique_ptr<Lookup> lookup;
    // Assigning the second lookup destroys the first, which cancels it.
    for (const char* name : {"cancelled ", "kept "})
        lookup = network.Resolve("localhost", [&, name](const std::string& address) {
            // The lookup is destroyed inside its own callback, so the name and the address must
            // outlive it.
            lookup.reset();
            answers.push_back(name + address);
        });
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(Eventually([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"kept 127.0.0.1"});
}

} // namespace
} // namespace qerl
