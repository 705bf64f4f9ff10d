#include "app/hub/proxy_handshake.h"

#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using hub::kHttpProxy, hub::kSocks4, hub::kSocks5;

struct Proxy : testing::Test, World {
    Proxy() {
        socket.OnDataArrival = [this](std::size_t) {
            if (handshake.IsPending())
                accepted += handshake.Receive();
        };
    }

    Peer& Start(int method, const std::string& host = "10.1.2.3") {
        accepted = 0;
        handshake.Reset();
        Peer& peer = Connect(socket, 1080);
        handshake.Start(method, host, 6112);
        network.AnswerLookups();
        return peer;
    }

    clsSocket socket{rt};
    hub::ProxyHandshake handshake{rt, socket, MonitorChannel::BattleNet};
    int accepted = 0;
};

TEST_F(Proxy, AcceptsRepliesSplitOrJoinedAndPassesTheRestOn) {
    const std::string socks5 = Hex("05 01 00  05 01 00 01 0a 01 02 03 17 e0");
    const std::string http = "CONNECT 10.1.2.3:6112 HTTP/1.1\r\n\r\n";
    const std::tuple<int, std::string, std::string, std::string> cases[] = {
        {kHttpProxy, "HTTP/1.0 200 Connection established\r\nProxy-agent: x\r\n\r\n", http, "HTTP"},
        {kHttpProxy, "HTTP/1.1 200\n\n", http, "HTTP"},
        {kSocks4, Hex("00 5a 00 00 00 00 00 00"), Hex("04 01 17 e0 0a 01 02 03") + Text("QerlBot"), "SOCKS4"},
        {kSocks5, Hex("05 00  05 00 00 01 01 02 03 04 00 01"), socks5, "SOCKS5"},
        {kSocks5, Hex("05 00  05 00 00 03 02 61 62 00 01"), socks5, "SOCKS5"},
        {kSocks5, Hex("05 00  05 00 00 04") + std::string(18, '\1'), socks5, "SOCKS5"},
    };
    for (const auto& [method, reply, request, name] : cases) {
        const std::string stream = reply + "\n\nrest";
        for (const std::size_t piece : {std::size_t{1}, stream.size()}) {
            Peer& peer = Start(method);
            for (std::size_t at = 0; at < stream.size(); at += piece)
                peer.Send(stream.substr(at, piece));
            EXPECT_EQ(peer.TakeReceived(), request);
            EXPECT_EQ(accepted, 1);
            EXPECT_EQ(socket.PeekData(), "\n\nrest");
            EXPECT_EQ(Printed(), Lines{name + " accepted connection!"});
        }
    }
}

TEST_F(Proxy, ReportsARefusalOnceAndNeverAcceptsAfterIt) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {kHttpProxy, "HTTP/1.1 403 No\r\nContent-Length: 200\r\n\r\n", "HTTP connection refused!"},
        {kHttpProxy, "HTTP/1.1 2000 x\r\n\r\n", "HTTP connection refused!"},
        {kHttpProxy, std::string(70000, 'x'), "HTTP connection refused!"},
        {kSocks4, Hex("00 5b"), "SOCKS4 connection refused!"},
        {kSocks5, Hex("05 ff"), "SOCKS5 connection refused!"},
        {kSocks5, Hex("05 00  05 05 00 01 00 00 00 00 00 00"), "SOCKS error 5 connecting!"},
        {kSocks5, Hex("05 00  05 00 00 09 00"), "SOCKS5 connection refused!"},
    };
    for (const auto& [method, reply, line] : cases) {
        const Peer& peer = Start(method);
        peer.Send(reply);
        peer.Send("HTTP/1.1 200 OK\r\n\r\n");
        EXPECT_EQ(Printed(), Lines{line});
        EXPECT_EQ(accepted, 0);
        EXPECT_EQ(socket.BytesReceived(), 0U);
    }
    Start(kSocks5).Send("\x05");
    handshake.Reset();
    EXPECT_EQ(Printed(), Lines{"SOCKS server reply too small!"});
}

TEST_F(Proxy, LogsOnToSocks5WithoutTracingThePassword) {
    rt.settings.SOCKSUsername = "me";
    rt.settings.SOCKSPassword = "sesame";
    rt.NetworkMonitorOpen = true;
    Peer& peer = Start(kSocks5, "chat.test");
    EXPECT_EQ(peer.TakeReceived(), Hex("05 02 00 02"));
    peer.Send(Hex("05 02"));
    EXPECT_EQ(peer.TakeReceived(), "\1\2me\6sesame");
    peer.Send(Hex("01 00"));
    EXPECT_EQ(peer.TakeReceived(), Hex("05 01 00 03 09") + "chat.test" + Hex("17 e0"));
    EXPECT_THAT(display.monitor.text, testing::HasSubstr("me.******"));
}

TEST_F(Proxy, LooksTheServerUpForTheMethodsThatNeedAnAddress) {
    EXPECT_EQ(Start(kHttpProxy, "localhost").received, "CONNECT 127.0.0.1:6112 HTTP/1.1\r\n\r\n");
    for (const std::string server : {"unknown", "1.2.3.256"}) {
        EXPECT_EQ(Start(kSocks4, server).received, "");
        EXPECT_EQ(Printed(), (Lines{"Could not resolve host (" + server + ")!",
                                    "Must specify a valid IPv4 address for Battle.net when using SOCKS!"}));
    }
}

TEST_F(Proxy, NamesToSocks5AServerThatOnlyLooksLikeAnAddress) {
    Peer& peer = Start(kSocks5, "1.2.3.256");
    peer.Send(Hex("05 00"));
    EXPECT_EQ(peer.TakeReceived(), Hex("05 01 00  05 01 00 03 09") + "1.2.3.256" + Hex("17 e0"));
}

} // namespace
} // namespace qerl::test
