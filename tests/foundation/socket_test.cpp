/*
 * Drives a socket through connecting, receiving, closing and failing on a fake network and clock.
 * Look-ups are answered and time passes when a test says so, which makes the order of events
 * exact. The handlers write each event to a list that the tests compare.
 */
#include "app/foundation/socket.h"

#include "app/foundation/socket_errors.h"
#include "tests/support/world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

struct Socket : testing::Test, World {
    Socket() {
        socket.OnConnect = [this] { events.emplace_back("connect"); };
        socket.OnClose = [this] { events.emplace_back("close"); };
        socket.OnDataArrival = [this](std::size_t total) { events.push_back("data " + std::to_string(total)); };
        socket.OnError = [this](int number) { events.emplace_back(GetErrorDescription(number)); };
    }

    // Empties the list, so each call returns what happened since the one before.
    Lines Events() { return std::exchange(events, {}); }

    clsSocket socket{rt};
    Lines events;
};

TEST_F(Socket, ConnectsByNameAndSendsWhatWasWaiting) {
    socket.Connect("localhost", 6112);
    // Nothing is connected yet, so this waits in the socket and must go out ahead of "late".
    socket.SendData("early ");
    EXPECT_EQ(socket.State(), SocketState::Resolving);
    network.AnswerLookups();
    EXPECT_EQ(network.Last().address, (Endpoint{"127.0.0.1", 6112}));
    network.Last().Accept();
    socket.SendData("late");
    EXPECT_EQ(network.Last().received, "early late");
    EXPECT_EQ(Events(), Lines{"connect"});
}

TEST_F(Socket, ReportsAFailedConnectFromTheEventLoop) {
    // An address with a part above 255 is reported like an unknown name, and 65536 is one past the
    // highest port.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"unknown", 1, "Host not found."},
        {"1.2.3.256", 1, "Host not found."},
        {"", 1, "Host not found."},
        {"127.0.0.1", 65536, "Invalid argument."},
    };
    for (const auto& [host, port, error] : cases) {
        socket.Connect(host, port);
        // Connect must not raise the error itself, even for a port that it could refuse at once,
        // so a caller isn't interrupted by its own handler.
        EXPECT_EQ(Events(), Lines{});
        network.AnswerLookups();
        clock.Advance(10);
        EXPECT_EQ(Events(), Lines{error});
        EXPECT_EQ(socket.State(), SocketState::Error);
    }
}

TEST_F(Socket, KeepsReceivedBytesUntilTheyAreTaken) {
    const Peer& peer = Connect(socket);
    peer.Send("abc");
    EXPECT_EQ(socket.GetData(2), "ab");
    peer.Send("de");
    EXPECT_EQ(socket.PeekData(1), "c");
    EXPECT_EQ(socket.GetData(100), "cde");
    // The second total is 3 although two bytes arrived, because it includes the "c" that was still
    // unread.
    EXPECT_EQ(Events(), (Lines{"connect", "data 3", "data 3"}));
}

TEST_F(Socket, CarriesNothingOverToTheNextConnection) {
    Connect(socket).Send("unread");
    socket.Connect("127.0.0.1", 1);
    // The connection was never accepted, so this is still waiting when CloseSocket discards it.
    socket.SendData("unsent");
    socket.CloseSocket();
    socket.SendData("too late");
    EXPECT_EQ(Connect(socket).received, "");
    EXPECT_EQ(socket.BytesReceived(), 0U);
}

TEST_F(Socket, RaisesOnCloseExactlyOnceHoweverTheGoodbyeEnds) {
    // The peer closes, the peer fails, or the wait runs out: 4999 ms in the loop plus 1 makes
    // 5000.
    const std::function<void(Peer&)> endings[] = {
        [](Peer& peer) { peer.Close(); },
        [](Peer& peer) { peer.Fail(kConnectionReset); },
        [this](Peer&) { clock.Advance(1); },
    };
    for (const auto& end : endings) {
        Peer& peer = Connect(socket);
        socket.CloseSocket();
        clock.Advance(4999);
        // A second close must not start the wait again, or the third ending would come too early
        // to end it.
        socket.CloseSocket();
        // Data that arrives after CloseSocket raises no event.
        peer.Send("ignored");
        EXPECT_TRUE(peer.shutDown);
        EXPECT_EQ(Events(), Lines{"connect"});
        end(peer);
        EXPECT_EQ(Events(), Lines{"close"});
        // Long enough for a leftover time-out to fire and raise a second close.
        clock.Advance(10000);
        EXPECT_EQ(Events(), Lines{});
        EXPECT_FALSE(peer.IsOpen());
    }
}

TEST_F(Socket, AnswersTheSenderOfTheLastDatagramAndOutlivesErrors) {
    socket.SetProtocol(SocketProtocol::Udp);
    ASSERT_EQ(socket.Bind(6112), kNoSocketError);
    Peer& peer = network.Last();
    // An error on a datagram socket doesn't end it, as the exchange that follows shows.
    peer.Fail(kNetworkUnreachable);
    peer.SendFrom({"10.0.0.1", 7}, "ping");
    // No Connect was called, so the address can only come from the datagram just received.
    socket.SendData("pong");
    EXPECT_EQ(peer.address, (Endpoint{"10.0.0.1", 7}));
    EXPECT_EQ(peer.received, "pong");
}

// The exception must not escape into the network code that called the handler. It is printed
// instead.
TEST_F(Socket, ReportsWhatAHandlerThrows) {
    socket.OnConnect = [] { throw std::runtime_error("broken"); };
    Connect(socket);
    EXPECT_THAT(Printed(), testing::ElementsAre(testing::HasSubstr("broken")));
}

} // namespace
} // namespace qerl::test
