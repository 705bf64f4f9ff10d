#include "app/foundation/core_decompress.h"
#include "app/foundation/text.h"
#include "tests/support/game_compression.h"
#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct Decompress : testing::Test, FakeMachine {};

TEST_F(Decompress, DecodesEveryByteValueAloneAndInARow) {
    std::string all;
    for (unsigned value = 0; value < 256; ++value) {
        EXPECT_EQ(DecompressPacket(core, Compress(Byte(value))), Byte(value));
        all += Byte(value);
    }
    EXPECT_EQ(DecompressPacket(core, Compress(all)), all);
    EXPECT_EQ(DecompressPacket(core, ""), "");
}

TEST_F(Decompress, ABodyMayGrowEightfoldButNeverPastTheRoomGiven) {
    EXPECT_EQ(DecompressPacket(core, std::string(1000, '\xFF')), std::string(8000, '\0'));

    std::string buffer(8, '.');
    int written = -1;
    EXPECT_EQ(core.DecompressPacket("\xFF", 1, buffer.data(), 7, &written), 0);
    EXPECT_EQ(written, -1);
    EXPECT_EQ(buffer.back(), '.');
}

TEST_F(Decompress, ReadsShortAndLongHeaders) {
    const std::tuple<const char*, int, int> cases[] = {
        {"f1 05", 259, 2}, {"ff ff", 4093, 2}, {"ef", 238, 1}, {"00", -1, 1}};
    for (const auto& [bytes, length, headerSize] : cases) {
        const auto header = GetPacketLength(core, Hex(bytes));
        ASSERT_TRUE(header) << bytes;
        EXPECT_EQ(std::pair(header->length, header->headerSize), std::pair(length, headerSize));
    }
    EXPECT_FALSE(GetPacketLength(core, ""));
    EXPECT_FALSE(GetPacketLength(core, Hex("f0")));

    const std::string packet = Hex("f0 03 80");
    int length = 0, headerSize = 0;
    EXPECT_EQ(core.GetPacketLength(packet.data(), &length, &headerSize), &packet[2]);
}

} // namespace
} // namespace qerl::test
