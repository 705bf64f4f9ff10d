/*
 * Feeds whole messages of several protocols through Dispatch and RunHandler, using a small handler
 * table in place of the real ones. The fake plugins and the test's own handler write to the same
 * list, plugins.told, so its order shows who saw a message first. Feed returns what Dispatch
 * returns: false for a message that was blocked, dropped or failed in its handler.
 */
#include "app/foundation/dispatch.h"

#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::StartsWith;

struct DispatchFrame : testing::Test, World {
    enum Id : std::uint8_t { kNumber = 1, kIgnored, kStrange, kUnknown };

    bool Feed(const Framing& framing, std::string_view whole) {
        const MessageHandler<DispatchFrame> table[] = {
            {kNumber,
             [](DispatchFrame& test, Message& message) {
                 // Written before the read on purpose: when ReadDWORD fails, this byte is left
                 // behind in the shared packet buffer.
                 test.rt.packet.InsertByte(1);
                 test.plugins.told.push_back("handled " + std::to_string(message.ReadDWORD()));
             }},
            {kIgnored, nullptr},
            {kStrange, [](DispatchFrame&, Message& message) { message.badData = true; }},
        };
        const auto handle = [&](Message& message) { return RunHandler(table, *this, message); };
        return Dispatch(rt, {framing, handle, admit, mask}, whole);
    }

    // Both hooks are empty unless a test sets them.
    std::function<bool(std::uint8_t)> admit;
    void (*mask)(std::uint8_t, std::string&) = nullptr;
};

TEST_F(DispatchFrame, OffersAMessageToThePluginsWhichMayBlockIt) {
    EXPECT_TRUE(Feed(kBNCSFraming, BncsMessage(kNumber, Dword(7))));
    plugins.answer = true;
    EXPECT_FALSE(Feed(kMCPFraming, ShortMessage(kNumber, Dword(8))));
    EXPECT_TRUE(Feed(kBNLSFraming, ShortMessage(kNumber, Dword(9))));
    rt.settings.DelayPluginEvents = true;
    EXPECT_TRUE(Feed(kBNCSFraming, BncsMessage(kNumber, Dword(10))));
    // The plugins' veto stops 8, so it is never handled. Message 9 gets through because BNLS
    // traffic is not offered to plugins. With delayed events 10 is handled first and the plugins
    // hear of it afterwards, too late to block it.
    EXPECT_EQ(plugins.told,
              (Lines{"message 0 1", "handled 7", "message 1 1", "handled 9", "handled 10", "message 0 1"}));
    EXPECT_EQ(Printed(), Lines{"Plugin requested an event block!"});
}

TEST_F(DispatchFrame, ReportsAndCountsWhatItDoesNotKnow) {
    Feed(kBotNetFraming, BotNetMessage(kIgnored));
    Feed(kBotNetFraming, BotNetMessage(kUnknown, "x"));
    Feed(kBotNetFraming, BotNetMessage(kStrange, "x"));
    Feed(kBNCSFraming, BncsMessage(kUnknown, std::string(251, 'x')));
    EXPECT_THAT(Printed(), ElementsAre(StartsWith("Unrecognized BotNet message BNC_0004 received:\r\n"),
                                       StartsWith("Unrecognized BotNet message data for BNC_0003 received:\r\n"),
                                       StartsWith("Unrecognized BNCS message SID_0004 received (255 bytes")));
    // The header takes 4 bytes, so the three messages are 4 + 5 + 5 = 14. Two were reported, but
    // only one of them counts as unrecognized. The BNCS message belongs to another link.
    EXPECT_EQ(rt.links[ConnectionKind::BotNet].traffic.TotalBytesReceived, 14U);
    EXPECT_EQ(rt.links[ConnectionKind::BotNet].traffic.UnrecognizedBytes, 5U);
}

TEST_F(DispatchFrame, ReportsAHandlerThatFailsAndDropsItsHalfBuiltAnswer) {
    // Two bytes are too few for the DWORD.
    EXPECT_FALSE(Feed(kBNCSFraming, BncsMessage(kNumber, "ab")));
    EXPECT_THAT(Printed(), ElementsAre(StartsWith("Error processing SID_0001!\r\n")));
    clsSocket socket(rt);
    const Peer& peer = Connect(socket);
    // A byte left over from the failed handler would show up in this packet, which has to arrive
    // with an empty body.
    rt.packet.SendBNCSPacket(socket, 0);
    EXPECT_EQ(peer.received, BncsMessage(0));
}

TEST_F(DispatchFrame, TracesEvenADroppedMessageWithItsSecretsMasked) {
    rt.NetworkMonitorOpen = true;
    admit = [](std::uint8_t) { return false; };
    // The mask keeps the length, so the trace still says 8 bytes: 4 of header and 4 of body.
    mask = [](std::uint8_t, std::string& body) { body.assign(body.size(), '*'); };
    EXPECT_FALSE(Feed(kBNCSFraming, BncsMessage(kNumber, "keys")));
    EXPECT_THAT(display.monitor.text, testing::AllOf(HasSubstr("RECV S->C SID_0001 (8 bytes):"), HasSubstr("****")));
    EXPECT_EQ(plugins.told, Lines{});
}

} // namespace
} // namespace qerl::test
