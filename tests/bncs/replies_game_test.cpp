#include "app/bncs/chat/queries.h"
#include "tests/bncs/replies_world.h"

namespace qerl::test {
namespace {

using namespace bncs;
using testing::ElementsAre;

/// A game that has run for five minutes on 127.0.0.1:6112.
std::string Game(std::string_view statstring, int status = 0, int locale = 0x0407) {
    return Zeros(4) + Dword(locale) + Word(2) + Hex("17e0 7f000001") + Zeros(8) + Dword(status) + Dword(300) +
           Texts({"1v1", "secret", statstring});
}

struct GameReplies : RepliesWorld {
    /// The count promises far more games than there are.
    Lines List(int product, const std::string& games) {
        rt.lasting.ProductIndex = product;
        return Reply(0x09, Dword(0x7FFFFFFF) + games);
    }

    const std::string ping = "SendUDPDatagram 127.0.0.1 6112";
};

TEST_F(GameReplies, QueriesAreLaidOutAsTheServerReadsThem) {
    RequestLadderPage(session, {"STAR", 1, kByWins}, 10, 20);
    RequestLadderRank(session, {"W2BN", 3, kByRating}, "Ann");
    RequestGameList(session, 2, 25);
    RequestGameInfo(session, "1v1", "secret");
    RequestRealmList(session);
    EXPECT_EQ(SentMessages(), (Messages{{0x2E, "RATS" + Dword(1) + Dword(2) + Dword(10) + Dword(20)},
                                        {0x2F, "NB2W" + Dword(3) + Dword(0) + Text("Ann")},
                                        {0x09, Word(2) + Zeros(10) + Dword(25) + Zeros(3)},
                                        {0x09, Zeros(12) + Dword(1) + Texts({"1v1", "secret", ""})},
                                        {0x40, ""}}));
}

TEST_F(GameReplies, AnEmptyListTellsWhy) {
    EXPECT_EQ(Reply(0x09, Dword(0) + Dword(3)), Lines{"Game is full."});
    EXPECT_EQ(Reply(0x09, Dword(0) + Dword(5)), Lines{"Unknown game join status 5!"});
    EXPECT_EQ(Reply(0x09, Dword(0)), Lines{"Unknown game join status 0!"});
    EXPECT_EQ(Reply(0x09, Dword(0xFFFFFFFF) + Game("")), Lines{});
    EXPECT_EQ(List(kW2BN, Game("")), Lines{});
}

TEST_F(GameReplies, StarCraftGamesAreListedAndPingedUpToAMalformedOne) {
    const std::string good = Game(",,,,,,,,,,,Ann\rIsland\r");
    EXPECT_THAT(List(kSEXP, good + Game(",,,,,,,,,,Bob\rIsland\r") + good),
                ElementsAre(R"(Game "1v1" on map Island hosted on 127.0.0.1:6112 by Ann.)", IsProcessingError()));
    EXPECT_EQ(ports.calls, Lines{ping});
}

TEST_F(GameReplies, DiabloGamesAreDescribedAsFarAsTheirStatstringAllows) {
    const std::string hosted = "5 minutes elapsed) hosted on 127.0.0.1:6112 ";
    EXPECT_EQ(List(kDRTL, Game("1\rAnn\rLTRD", 4) + Game("7\r\rLTRD", 5) + Game("1\rAnn") + Game("")),
              (Lines{R"(Game #1: "1v1" (active, nightmare difficulty, )" + hosted + "by Ann (from Germany).",
                     R"(Game #2: "1v1" (private, bogus "7" difficulty, )" + hosted + "(from Germany).",
                     R"(Game #3: "1v1" ()" + hosted + R"((unrecognized gamestring: "1.Ann").)",
                     R"(Game #4: "1v1" ()" + hosted + "(empty gamestring)."}));
    EXPECT_EQ(ports.calls, Lines(4, ping));
    EXPECT_THAT(List(kDRTL, Game("0\rAnn\rLTRD 12 0 0 30 10 20 25 100 0")),
                ElementsAre(testing::ContainsRegex(R"(by Ann \(.*12.* from Germany\))")));
}

TEST_F(GameReplies, LaterProductsGamesAreListedWithoutAPing) {
    EXPECT_EQ(List(kD2DV, Game("0") + Game("0a")),
              (Lines{R"(Game "1v1" hosted on 127.0.0.1:6112.)", R"(Game "1v1" (0a) hosted on 127.0.0.1:6112.)"}));
    const std::string created = " was created 5 minutes ago from 127.0.0.1:6112 ";
    EXPECT_THAT(List(kW3XP, Game("a10000000map", 16) + Game("220000000map", 17, 0x7777) + Game("z30000000")),
                ElementsAre(R"(Game #1: "1v1" (public))" + created + "(Germany) [10 free slots, 10000000].",
                            R"(Game #2: "1v1" (private))" + created + "() [2 free slots, 20000000].",
                            IsProcessingError()));
    EXPECT_EQ(ports.calls, Lines{});
}

TEST_F(GameReplies, OnlyACreatedGameLeavesChat) {
    EXPECT_EQ(Reply(0x1C, Dword(1)), Lines{"A game by that name already exists!"});
    EXPECT_THAT(Reply(0x1C, Dword(2)), ElementsAre(testing::HasSubstr("02 00 00 00")));
    EXPECT_FALSE(rt.bnet.GameJoined);
    EXPECT_EQ(Reply(0x1C, Dword(0)), Lines{"Successfully joined game!"});
    EXPECT_TRUE(rt.bnet.GameJoined);
    EXPECT_EQ(SentMessages(), (Messages{{0x10, ""}}));
}

TEST_F(GameReplies, ATeamInvitationNamesWhoeverItLists) {
    const std::string host = Zeros(8) + Hex("7f000001 e017");
    EXPECT_EQ(Reply(0x63, host + Byte(2) + Texts({"Ann", "Bob", "Cy"})),
              Lines{"Ann (127.0.0.1:6112) attempted to add you to a game team with Bob, Cy!"});
    EXPECT_EQ(Reply(0x63, host + Byte(0) + Text("Ann")),
              Lines{"Ann (127.0.0.1:6112) attempted to add you to a game team!"});
    EXPECT_EQ(Reply(0x63, host + Byte(0) + Text("")),
              Lines{"127.0.0.1:6112 attempted to add you to an empty game team!"});
}

TEST_F(GameReplies, ALadderPageEndsWithTheMessageWhateverItsCount) {
    const auto entry = [](std::uint32_t rank, std::string_view name) {
        std::string block;
        for (std::uint32_t field = 0; field < 16; ++field)
            block += Dword(field == 10 ? rank : field);
        return block + NewYear() + Dword(0xD53E8000) + Dword(0x019DB1DE) + Text(name);
    };
    const std::string current = "Current stats: 0-1-2 (rating 3), last game: " + kNewYearText + ".";
    const std::string official = "Official stats: 5-6-7 (rating 8), last game: Thu, 1970-Jan-01 00:00:00 UTC.";
    EXPECT_EQ(
        Reply(0x2E,
              "RATS" + Dword(1) + Dword(2) + Dword(0) + Dword(0x7FFFFFFF) + entry(0, "Ann") + entry(0xFFFFFFFF, "Bob")),
        (Lines{"Ladder report for RATS:1 (sorted by most wins on record) received:",
               "Ann is ranked #1, and has a highest rating of 13.", current, official,
               "Bob is not ranked, and has a highest rating of 13.", current, official, "End of ladder report."}));
    EXPECT_EQ(Reply(0x2E, "RATS" + Dword(1) + Dword(1) + Zeros(8)),
              (Lines{"Ladder report for RATS:1 (sorted by bad sort method 1) received:", "End of ladder report."}));
}

TEST_F(GameReplies, ALadderRankIsThatOfTheAccountAskedFor) {
    RequestLadderRank(session, {"STAR"}, "Ann");
    EXPECT_EQ(Reply(0x2F, Dword(4)), Lines{"Ann is ranked #5 on the ladder with the specified sort method."});
    RequestLadderRank(session, {"STAR"}, "Bob");
    EXPECT_EQ(Reply(0x2F, Dword(0xFFFFFFFF)), Lines{"Bob is not ranked on the ladder with the specified sort method."});
}

} // namespace
} // namespace qerl::test
