#include "app/hub/cutter.h"

#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct Cutter : testing::Test, World {
    /// With no framing, the stream is cut into lines.
    Peer& Open(const Framing* framing) {
        messages.clear();
        socket.OnDataArrival = [this, framing](std::size_t) {
            const auto sink = [this](std::string_view message) {
                messages.emplace_back(message);
                if (message == "quit")
                    socket.CloseSocket();
            };
            if (framing)
                hub::CutMessages(rt, socket, *framing, sink);
            else
                hub::CutLines(rt, socket, "IRC", sink);
        };
        return Connect(socket);
    }

    clsSocket socket{rt};
    Lines messages;
};

TEST_F(Cutter, YieldsTheSameMessagesHoweverTheStreamArrives) {
    const std::string big(40000, '\xff');
    const std::pair<const Framing*, Lines> streams[] = {
        {&kBNCSFraming, {BncsMessage(0), BncsMessage(0x0F, big), BncsMessage(0x25, Dword(1))}},
        {&kBotNetFraming, {BotNetMessage(1, "a"), BotNetMessage(0), BotNetMessage(2, big)}},
        {&kBNLSFraming, {ShortMessage(0), ShortMessage(0x0E, big), ShortMessage(0)}},
        {&kMCPFraming, {ShortMessage(1, Dword(0)), ShortMessage(0x12)}},
        {nullptr, {"PING :a", "", "lone\nends\r", std::string(hub::kLongestLine, 'x'), "last"}},
    };
    for (const auto& [framing, expected] : streams) {
        std::string stream;
        for (const std::string& message : expected)
            stream += framing ? message : message + "\r\n";
        for (const int largestPiece : {0, 1, 7, 3000}) {
            const Peer& peer = Open(framing);
            for (std::size_t at = 0, size = 0; at < stream.size(); at += size) {
                size = largestPiece ? 1 + random.Below(largestPiece) : stream.size();
                peer.Send(std::string_view(stream).substr(at, size));
            }
            EXPECT_TRUE(messages == expected) << expected[0] << " in pieces up to " << largestPiece;
        }
    }
    EXPECT_EQ(Printed(), Lines{});
}

TEST_F(Cutter, ReportsAndClosesAStreamThatCannotGoOn) {
    const std::tuple<const Framing*, std::string, std::string> cases[] = {
        {&kBNCSFraming, Hex("ff 00 03 00") + BncsMessage(0),
         "Invalid BNCS message received (its length is smaller than its header)!"},
        {&kMCPFraming, Hex("00 00 01"), "Invalid MCP message received (its length is smaller than its header)!"},
        {nullptr, std::string(hub::kLongestLine + 1, 'x') + "\r\n",
         "Invalid IRC message received (the line has no end)!"},
    };
    for (const auto& [framing, bytes, report] : cases) {
        const Peer& peer = Open(framing);
        peer.Send(bytes);
        peer.Send(bytes);
        EXPECT_EQ(PrintedSegments(), (std::vector<Segments>{{{kRed, report}}}));
        EXPECT_TRUE(peer.shutDown);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(Cutter, DropsTheRestOfABatchOnceAHandlerHasClosedTheSocket) {
    Open(nullptr).Send("one\r\nquit\r\nthree\r\nfou");
    EXPECT_EQ(messages, (Lines{"one", "quit"}));
    Open(nullptr).Send("next\r\n");
    EXPECT_EQ(messages, Lines{"next"});
}

} // namespace
} // namespace qerl::test
