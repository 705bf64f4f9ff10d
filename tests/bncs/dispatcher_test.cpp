/*
 * Feeds raw messages to the dispatcher and checks which are handled, ignored or refused before and
 * after chat is entered, and what the traces show. Tests call `Receive`, then compare the messages
 * sent, the lines printed and the time of the last receipt. `EnterChat` is the point after which
 * logon messages are refused.
 */
#include "tests/bncs/logon_world.h"

namespace qerl::test {
namespace {

using namespace bncs;

using BncsDispatcher = LogonWorld;

TEST_F(BncsDispatcher, DropsLogonMessagesOnceInChat) {
    EnterChat();
    for (const int id : {0x1D, 0x28, 0x31, 0x3A, 0x3D, 0x50, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57}) {
        // Eighty bytes, so that the refusal is not down to an empty body.
        Receive(id, std::string(80, '\0'));
        EXPECT_EQ(Printed(), Lines{fmt::format("Received out-of-sequence SID_{:04X}!", id)});
    }
    EXPECT_EQ(SentIds(), Ids{});
    EXPECT_EQ(plugins.told, Lines{});
    // A refused message does not count as a sign of life, unlike the ignored ones in the next
    // test.
    EXPECT_EQ(rt.links[ConnectionKind::BattleNet].LastReceiveTime, 0u);
}

TEST_F(BncsDispatcher, IgnoredMessagesStillShowThatTheServerIsAlive) {
    EnterChat();
    for (const int id : {0x00, 0x05, 0x13, 0x65, 0x66, 0x68, 0x69, 0x7D})
        Receive(id);
    EXPECT_EQ(Printed(), Lines{});
    EXPECT_EQ(rt.links[ConnectionKind::BattleNet].LastReceiveTime, clock.Now());
}

TEST_F(BncsDispatcher, OneUnknownIdBeforeChatIsASignOfAnUnofficialServer) {
    Receive(0xF7);
    EXPECT_EQ(FirstPrinted(), "Unrecognized BNCS message SID_00F7 received:");
    Receive(0x99);
    EnterChat();
    Receive(0xF7);
    // Neither 0x99 nor the 0xF7 received in chat raises the score again.
    EXPECT_EQ(logon.UnofficialServerScore, 1);
}

TEST_F(BncsDispatcher, PingOptionsHoldOnlyBeforeChat) {
    Receive(0x25, "ping");
    rt.settings.IgnorePingCheck = true;
    Receive(0x25, "mute");
    EnterChat();
    // The option is still on, but in chat the ping is answered all the same.
    Receive(0x25, "chat");
    EXPECT_EQ(SentMessages(), (Messages{{0x25, "ping"}, {0x25, "chat"}}));
}

TEST_F(BncsDispatcher, TracesAndDumpsHideProofsTicketsAndKeys) {
    rt.NetworkMonitorOpen = true;
    // Secrets are runs of b, so "bb" in the output is a leak and "**" shows that something was
    // masked. The ticket cut to 50 bytes ends inside its last secret, which starts at offset 24.
    const auto secret = [](std::size_t length) { return std::string(length, 'b'); };
    const std::string ticket = Dword(1) + Dword(0) + secret(8) + Dword(0) + Dword(0) + secret(48);
    const Sent messages[] = {
        {0x3E, ticket},
        {0x3E, ticket.substr(0, 50)},
        {0x53, Dword(9) + secret(64)},
        {0x54, Dword(9) + secret(20)},
        {0x55, Dword(9) + secret(64)},
        {0x56, Dword(9) + secret(20)},
        {0x57, Dword(9) + secret(4)},
        {0x0A, Text("Me") + Text("TAHC") + Text(secret(56))},
    };
    for (const auto& [id, body] : messages) {
        Receive(id, body);
        std::string shown = std::exchange(display.monitor.text, {});
        for (const std::string& line : Printed())
            shown += line;
        EXPECT_NE(shown.find("**"), std::string::npos) << id;
        EXPECT_EQ(shown.find("bb"), std::string::npos) << id;
    }
}

TEST_F(BncsDispatcher, NoMessageCutShortLeavesHalfAnAnswerBehind) {
    for (const int id :
         {0x0B, 0x15, 0x19, 0x1D, 0x28, 0x2D, 0x31, 0x33, 0x3A, 0x3D, 0x50, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57})
        for (std::size_t length = 0; length < 72; ++length) {
            Receive(id, std::string(length, '\0'));
            Forget();
            // After each of the 17 * 72 = 1224 bodies a ping must still get its answer, and
            // nothing else may go out with it.
            Receive(0x25, "ping");
            ASSERT_EQ(SentMessages(), (Messages{{0x25, "ping"}})) << id << " cut at " << length;
        }
}

} // namespace
} // namespace qerl::test
