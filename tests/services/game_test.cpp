#include "app/services/game/connection.h"
#include "app/services/game/dispatcher.h"
#include "tests/support/services_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr std::uint32_t kOwnUnit = 8;

std::string Name(std::string name) {
    name.resize(16);
    return name;
}

std::string Player(std::uint32_t unit, const std::string& name, int level = 30) {
    return Hex("5b 1c00") + Dword(unit) + Byte(5) + Name(name) + Word(level) + Word(0);
}

std::string Chat(int type, std::string_view name, std::string_view text, std::uint32_t unit = 0) {
    return Byte(0x26) + Byte(type) + Word(0) + Dword(unit) + Word(0) + Text(name) + Text(text);
}

std::string Event(int type, const std::string& name) {
    return Byte(0x5A) + Byte(type) + Byte(0) + Dword(5) + Byte(0) + Name(name) + Name("acct");
}

struct Game : testing::Test, ServicesWorld {
    Game() {
        rt.lasting.ProductIndex = kD2XP;
        services.OwnCharacterName() = "Frost";
        ConnectToGame(services, "127.0.0.1", 0x1234, 0xAABBCCDD);
        game = &network.Last();
        game->Accept();
        Printed();
    }
    void Receive(std::string_view bytes) { ReceiveD2GSData(services, bytes); }
    void Join() {
        Receive(Hex("af00 01 0000000000000000 02 0b00") + Dword(kOwnUnit) + Player(7, "Alice") +
                Player(kOwnUnit, "Frost"));
    }
    void JoinQuietly() {
        Join();
        Printed();
        game->TakeReceived();
    }

    Peer* game;
};

TEST_F(Game, Joins) {
    SendD2GSChat(services, "too early");
    Join();
    EXPECT_EQ(game->TakeReceived(), Hex("68 ddccbbaa 3412 02 0e000000 50cc5ded b619a591 00") + Name("Frost") +
                                        Byte(0x6D) + Dword(clock.Now()) + Dword(0) + Dword(0) + Byte(0x6B));
    EXPECT_THAT(Printed(),
                ElementsAre(StartsWith("Please wait until"), "Compression is disabled.", "Successfully joined game!",
                            "Entering game environment...", "Alice (a level 30 druid) is in the game.",
                            "Frost (a level 30 druid) is in the game.", "Game setup received."));
    SendD2GSChat(services, "a\nb");
    SendD2GSChat(services, "!hi");
    EXPECT_EQ(game->TakeReceived(), Hex("15 0100") + "a.b" + Hex("000000 14 0000") + "hi" + Hex("000000"));
}

TEST_F(Game, ShowsChatAndEvents) {
    JoinQuietly();
    const std::pair<std::string, std::string> cases[] = {
        {Chat(1, "Al\nice", "a\tb"), "(D2GS) <Al.ice> a    b"},
        {Chat(1, "FROST", "hi"), "(D2GS) <Frost> hi"},
        {Chat(2, "Alice", "hi"), "(D2GS) <From: Alice> hi"},
        {Chat(6, "alice", "hi"), "(D2GS) <To: Alice> hi"},
        {Chat(4, "", "Notice"), "Notice"},
        {Chat(5, "", "hmm", 7), "(D2GS) <Alice> (Bubble) hmm"},
        {Player(9, "B\tb") + Event(2, "Frost") + Event(2, "B\tb"),
         "B    b (*acct), a level 30 druid, joined our world."},
        {Event(3, "ALICE"), "ALICE (*acct) left our world."},
        {Chat(5, "", "hmm", 7), "(D2GS) <<unnamed entity>> (Bubble) hmm"},
        {Event(2, "Alice"), "Alice (*acct) joined our world."},
        {Event(0x0F, ""), "Realm going down in 5 minutes."},
    };
    for (const auto& [packet, line] : cases) {
        Receive(packet);
        EXPECT_EQ(Printed(), Lines{line});
    }
    Receive(Chat(1, "Alice", "hi") + Chat(1, "Frost", "hi"));
    EXPECT_THAT(PrintedSegments(), ElementsAre(testing::Contains(Segment(kOtherNameColor, "Alice")),
                                               testing::Contains(Segment(kOwnNameColor, " <Frost> hi"))));
}

TEST_F(Game, AJoinIsToldForEveryPlayerOfThatNameLatestFirst) {
    JoinQuietly();
    Receive(Player(9, "Bob", 12) + Player(10, "Carol") + Player(11, "BOB", 40) + Event(2, "bob"));
    EXPECT_EQ(Printed(), (Lines{"bob (*acct), a level 40 druid, joined our world.",
                                "bob (*acct), a level 12 druid, joined our world."}));
}

TEST_F(Game, SurvivesABadPacketButNotALostStream) {
    JoinQuietly();
    Receive(Hex("5b 03 00") + Chat(4, "", "Still here"));
    EXPECT_THAT(Printed(), ElementsAre(StartsWith("Error processing D2GS message!"), "Still here"));
    EXPECT_FALSE(game->shutDown);

    Receive(std::string(5000, '\xFF'));
    Receive(Chat(4, "", "Gone"));
    EXPECT_THAT(Printed(), ElementsAre(StartsWith("Error processing D2GS message!")));
    EXPECT_TRUE(game->shutDown);
}

TEST_F(Game, PingsUntilTheServerFallsSilent) {
    JoinQuietly();
    clock.Advance(60'000);
    EXPECT_EQ(game->TakeReceived().size(), 6 * 13u);
    clock.Advance(60'000);
    EXPECT_EQ(Printed(), Lines{"Connection to D2GS timed out!"});
    EXPECT_EQ(services.game.OwnUnitId, 0u);
}

TEST_F(Game, StirsAfterEachPauseAndWalksEveryFourthTime) {
    JoinQuietly();
    rt.timers.StopAll();
    Receive(Hex("15 00") + Dword(kOwnUnit) + Word(500) + Word(600) + Byte(0));
    const auto after = [&](Ticks pause) {
        clock.Advance(pause);
        Receive(Hex("00"));
        return game->TakeReceived();
    };
    random.fixed = 0.99;
    EXPECT_EQ(after(40'000), "");
    EXPECT_EQ(after(1), Hex("14 0000") + "hrmmm" + Hex("000000"));

    random.fixed.reset();
    services.game.GameUnitList.resize(1); // nobody to mutter to
    EXPECT_EQ(after(41'000) + after(41'000), "");
    const std::string walk = after(41'000);
    const services::GamePoint target = services.game.idle.walkTarget;
    EXPECT_EQ(walk, Byte(1) + Word(target.x) + Word(target.y));
    EXPECT_NEAR(target.x, 500, 9);
    EXPECT_NEAR(target.y, 600, 9);
}

} // namespace
} // namespace qerl::test
