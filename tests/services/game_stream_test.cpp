#include "app/services/game/stream.h"
#include "tests/support/game_compression.h"
#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

std::string Filled(std::string head, std::size_t size) {
    head.resize(size, '\xAF');
    return head;
}

std::string Chunk(std::string_view bytes) {
    const std::string body = Compress(bytes);
    return (body.size() < 0xEF ? Byte(body.size() + 1) : Reversed(Word(0xF000 + body.size() + 2))) + body;
}

struct GameStream : testing::Test, FakeMachine {
    /// The packets, with "start" and "damage" in their places.
    Lines SplitInReadsOf(std::size_t length, std::string_view bytes) {
        services::GameStream stream;
        Lines found;
        for (std::size_t at = 0; at < bytes.size(); at += length) {
            const auto arrival = SplitD2GSPackets(core, stream, bytes.substr(at, length));
            if (arrival.start)
                found.emplace_back("start");
            found.insert(found.end(), arrival.packets.begin(), arrival.packets.end());
            if (arrival.damage) {
                found.emplace_back("damage");
                break;
            }
        }
        return found;
    }

    void ExpectHoweverCut(const std::string& bytes, const Lines& expected) {
        for (std::size_t length = 1; length <= bytes.size(); ++length)
            ASSERT_EQ(SplitInReadsOf(length, bytes), expected) << "in reads of " << length;
    }
};

TEST_F(GameStream, YieldsTheSamePacketsHoweverItIsCut) {
    Lines packets{Filled(Hex("01"), 9),
                  Hex("02"),
                  Hex("26") + std::string(9, '\0') + Text("Al") + Text("hi"),
                  Filled(Hex("5b 24"), 0x24),
                  Filled(Hex("94 02"), 12),
                  Filled(Hex("9c 00 f0"), 0xF0),
                  Filled(Hex("a8 0000000000 09"), 9),
                  Filled(Hex("ac 0000000000000000000000 0e"), 14),
                  Filled(Hex("b3 03"), 10)};
    const std::string plain = Hex("17") + Join(packets, Hex("af")); // bytes of these two ids are dropped
    packets.insert(packets.begin(), "start");

    ExpectHoweverCut(Hex("af00") + plain, packets);
    ExpectHoweverCut(Hex("af01") + Chunk(plain.substr(0, 20)) + Chunk("") + Chunk(plain.substr(20)), packets);
}

TEST_F(GameStream, EndsAtWhatCannotBeSized) {
    const Lines expected{"start", Hex("02"), "damage"};
    ExpectHoweverCut(Hex("af00 02 16 02"), expected);
    ExpectHoweverCut(Hex("af00 02 b4 02"), expected);
    ExpectHoweverCut(Hex("af00 02 26") + std::string(2100, 'x') + Hex("0000"), expected);
    ExpectHoweverCut(Hex("af01") + Chunk(Hex("02")) + Hex("00") + Chunk(Hex("02")), expected);
    ExpectHoweverCut(Hex("af01") + Chunk(Hex("02")) + Hex("f001"), expected);
    ExpectHoweverCut(Hex("af02 02"), {"damage"});
}

} // namespace
} // namespace qerl::test
