/*
 * Checks the bytes that the packet buffer puts on the wire and what the network monitor shows of
 * them. Inserts gather a body in the buffer of the runtime, and a send adds the header of its
 * protocol, passes the result to the socket and leaves the buffer empty. A fake peer at the other
 * end keeps what arrived.
 */
#include "app/foundation/packet_buffer.h"

#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

struct PacketBuffer : testing::Test, World {
    clsPacketBuffer& packet = rt.packet;
    clsSocket socket{rt};
    // Must stay below the socket, since members are initialised in the order of their declaration.
    Peer& peer = Connect(socket);
};

TEST_F(PacketBuffer, FramesEachProtocol) {
    packet.InsertDWORD(0x04030201).InsertWORD(0x0605).InsertString("a").InsertPadded("b", 3).SendBNCSPacket(socket, 14);
    // The length 0f 00 counts the header too: 4 + (4 + 2 + 2 + 3) = 15.
    EXPECT_EQ(peer.TakeReceived(), Hex("ff 0e 0f 00  01 02 03 04 05 06 61 00 62 00 00"));
    EXPECT_EQ(rt.links[ConnectionKind::BattleNet].traffic.TotalBytesSent, 15U);

    packet.InsertByte(9).SendBotNetPacket(socket, 2);
    packet.InsertByte(9).SendMCPPacket(socket, 3);
    packet.InsertByte(9).SendBNLSPacket(socket, 4);
    packet.InsertByte(9).SendD2GSPacket(socket, 5);
    packet.InsertByte(9).SendUDPPacket(socket, 6);
    packet.InsertByte(9).SendFileServerPacket(socket);
    // The headers differ: BotNet, MCP and BNLS lengths include the header, D2GS has an id but no
    // length, UDP has a four-byte id, and the file server has a length but no id.
    EXPECT_EQ(peer.TakeReceived(), Hex("01 02 05 00 09  04 00 03 09  04 00 04 09  05 09  06 00 00 00 09  03 00 09"));
}

TEST_F(PacketBuffer, ChecksumsAGameDatagram) {
    EXPECT_EQ(UDPGameChecksum("abc"), 0x8850);
    packet.InsertData("abc").SendUDPGamePacket(socket, "10.0.0.1", 6112);
    // The checksum covers the 7 and the data, but not the leading zeros. The 7 equals two bytes of
    // checksum, two of its own and three of data.
    EXPECT_EQ(peer.received, Dword(0) + Word(UDPGameChecksum(Word(7) + "abc")) + Word(7) + "abc");
}

TEST_F(PacketBuffer, IsEmptyAfterEverySendThatFails) {
    // Sends a message without a body, in which bytes left over from the failed send would show up.
    const auto expectEmpty = [this] {
        packet.SendBotNetPacket(socket, 0);
        EXPECT_EQ(peer.TakeReceived(), BotNetMessage(0));
    };
    // With the four header bytes this makes 32768, one more than a signed 16-bit number holds.
    EXPECT_THROW(packet.InsertData(std::string(32764, 'x')).SendBNCSPacket(socket, 1), std::overflow_error);
    expectEmpty();
    // The byte inserted before the failure has to go as well.
    EXPECT_THROW(packet.InsertByte(1).InsertPadded("long", 3), std::invalid_argument);
    expectEmpty();
    clsSocket closed(rt);
    packet.InsertByte(1).SendBNCSPacket(closed, 1);
    expectEmpty();
    // With this product a BNCS send is dropped without an exception, while BotNet messages still
    // go out.
    rt.lasting.ProductIndex = kCHAT;
    packet.InsertByte(1).SendBNCSPacket(socket, 1);
    expectEmpty();
    EXPECT_EQ(rt.links[ConnectionKind::BattleNet].traffic.TotalBytesSent, 0U);
}

TEST_F(PacketBuffer, MasksSecretsInTheTraceButNotOnTheWire) {
    packet.InsertByte(1).SendBNCSPacket(socket, 0);
    EXPECT_EQ(display.monitor.text, "");
    peer.TakeReceived();

    rt.NetworkMonitorOpen = true;
    // The 14 bytes in the trace are 4 of header, 3 for "me" and 7 for "sesame", each text with its
    // closing zero.
    packet.InsertString("me").InsertSecretString("sesame").SendBNCSPacket(socket, 0x3A);
    SendRawData(rt, socket, MonitorChannel::BattleNet, "PASS sesame", "sesame");
    EXPECT_EQ(peer.received, BncsMessage(0x3A, Text("me") + Text("sesame")) + "PASS sesame");
    using testing::AllOf, testing::HasSubstr, testing::Not, testing::StartsWith;
    EXPECT_THAT(display.monitor.TakeLines(),
                testing::ElementsAre(AllOf(StartsWith("SENT C->S SID_003A (14 bytes):\r\n"), HasSubstr("me.******.")),
                                     AllOf(StartsWith("SENT C->S (11 bytes):\r\n"), HasSubstr("PASS ******"))));
    // 73 65 is "se" in hex, so the secret is masked in the hex column as well as in the text.
    EXPECT_THAT(display.monitor.text, Not(HasSubstr("73 65")));
}

} // namespace
} // namespace qerl::test
