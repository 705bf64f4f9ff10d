#include "app/bncs/chat/queries.h"
#include "app/bncs/chat/requests.h"
#include "app/state/user_data_keys.h"
#include "tests/bncs/replies_world.h"

namespace qerl::test {
namespace {

using namespace bncs;
using testing::ElementsAre;

struct UserReplies : RepliesWorld {
    /// Asks for the keys and answers with these values; the rest are empty.
    Lines Query(std::span<const std::string_view> keys, std::initializer_list<std::string_view> values,
                std::string_view kind = kPlainRequest) {
        RequestUserData(session, "Ann", kind, keys);
        return Reply(0x26,
                     Dword(1) + Dword(keys.size()) + Cookie() + Texts(values) + Zeros(keys.size() - values.size()));
    }
};

TEST_F(UserReplies, RequestsCarryConsecutiveCookiesAndTheAccountName) {
    const std::string_view keys[] = {R"(Record\?\1\Wins)", "b"};
    RequestProfile(session, "Ann#2", 0);
    RequestProfile(session, "Ann#2", 0x41420000);
    RequestUserData(session, "Ann#2", "W3XP", keys);
    RequestUserKey(session, "Ann", "what ?");
    RequestFileTime(session, "icons.bni", 2);
    WriteProfile(session, {"Me", {"f", "", "here", "one\r\ntwo"}});
    EXPECT_EQ(SentMessages(),
              (Messages{{0x35, Dword(1) + Text("Ann")},
                        {0x82, Dword(2) + Zeros(2) + "BA" + Text("Ann")},
                        {0x26, Dword(1) + Dword(2) + Dword(3) + Texts({"Ann", R"(Record\W3XP\1\Wins)", "b"})},
                        {0x26, Dword(1) + Dword(1) + Dword(4) + Texts({"Ann", "what ?"})},
                        {0x33, Dword(5) + Dword(2) + Text("icons.bni")},
                        {0x27, Dword(1) + Dword(4) +
                                   Texts({"Me", R"(profile\sex)", R"(profile\age)", R"(profile\location)",
                                          R"(profile\description)", "f", "", "here", "one\r\ntwo"})}}));
}

TEST_F(UserReplies, UnansweredRequestsGiveWayToNewOnes) {
    for (int i = 0; i < 3000; ++i)
        RequestProfile(session, "Ann", 0);
    EXPECT_LE(state.PendingRequests.size(), 1000u);
    EXPECT_EQ(Reply(0x35, Cookie() + Byte(1)), Lines{"Account Ann does not exist."});
}

TEST_F(UserReplies, AProfileReplyAnswersOnlyItsOwnRequestAndOnlyOnce) {
    RequestProfile(session, "Ann Lee", 0);
    RequestProfile(session, "Bob", 0);
    const std::string noClan = Dword(1) + Byte(0) + Texts({"", ""}) + Dword(0);
    EXPECT_EQ(Reply(0x35, noClan), Lines{"Ann Lee is not in a clan."});
    EXPECT_EQ(Reply(0x35, noClan), Lines{});
    EXPECT_EQ(state.PendingRequests.size(), 1u);
}

TEST_F(UserReplies, AClanMembersProfileLeadsToTheMembership) {
    RequestProfile(session, "Ann", 0);
    SentMessages();
    EXPECT_EQ(Reply(0x35, Cookie() + Byte(0) + Texts({"hi", "here"}) + Zeros(1) + "CBA"), Lines{});
    EXPECT_EQ(SentMessages(), (Messages{{0x82, Dword(2) + Zeros(1) + "CBA" + Text("Ann")}}));
    EXPECT_EQ(Reply(0x82, Cookie() + Byte(0) + Text("Alphabet") + Byte(3) + NewYear()),
              Lines{"Ann is an officer of Alphabet (Clan ABC) who joined on " + kNewYearText + "."});

    RequestProfile(session, "Bob", 0x41424300);
    EXPECT_EQ(Reply(0x82, Cookie() + Byte(12)), Lines{"Failed to query clan profile for Bob."});
    EXPECT_TRUE(state.PendingRequests.empty());
}

TEST_F(UserReplies, OneKeyIsShownAsItComesButCannotForgeALine) {
    RequestUserKey(session, "Ann", "a key");
    EXPECT_EQ(Reply(0x26, Dword(1) + Dword(1) + Cookie() + Text("12\r\n34")),
              (Lines{"<record>", "    Recorddata for: Ann", "    a key = 12..34", "</record>"}));
    RequestUserKey(session, "Ann", "a key");
    EXPECT_EQ(Reply(0x26, Dword(1) + Dword(1) + Cookie() + Text("")),
              (Lines{"<record>", "    Recorddata for: Ann", "</record>"}));
}

TEST_F(UserReplies, TheProfileGoesToItsWindow) {
    EXPECT_EQ(Query(ProfileKeys, {"f", "", "here", "one\r\ntwo"}), Lines{});
    ASSERT_EQ(ports.profiles.size(), 1u);
    EXPECT_EQ(ports.profiles[0].name, "Ann");
    EXPECT_THAT(ports.profiles[0].fields, ElementsAre("f", "", "here", "one\r\ntwo"));
}

TEST_F(UserReplies, RecordValuesAreShownByTheirForm) {
    EXPECT_EQ(Query(LadderKeys, {"two words", "icon", "4294967295", "", "", "30785590 1761935360"}, "W3XP"),
              (Lines{"<record>", "    Recorddata for: Ann", R"(    Record\W3XP\League = "two words")",
                     R"(    Record\W3XP\Icon = "icon")", R"(    Record\W3XP\1\Wins = 4294967295 [0xffffffff])",
                     R"(    Record\W3XP\1\Last Game = )" + kNewYearText + " [0x01d5c03669050000]", "</record>"}));
    EXPECT_THAT(Query(RecordKeys, {"7", "4294967296"}),
                ElementsAre("<record>", testing::_, R"(    Record\SSHR\0\Wins = 7 [0x00000007])", IsProcessingError()));
}

TEST_F(UserReplies, TheExpiryCountsThisSessionsTimeToo) {
    rt.links[ConnectionKind::BattleNet].OnlineSince = clock.Now();
    const auto query = [this] { return Query(SystemKeys, {"", "", "", "30785590 1761935360", "3661"}); };
    const Lines young = query();
    ASSERT_EQ(young.size(), 6u);
    EXPECT_EQ(young[3], R"(    System\Time Logged = 1 hour and 1 minute [0x00000e4d])");
    EXPECT_EQ(young[4], "    Account Expires: Fri, 2020-Jan-03 00:00:00 UTC (only 1 hour and 1 minute logged)");

    clock.Advance(3'600'000);
    EXPECT_THAT(query().at(4), testing::StartsWith("    Account Expires: Fri, 2020-Apr-03 00:00:00 UTC [0x"));
}

TEST_F(UserReplies, TheAccountTimeCheckWarnsOfExpiryAndSpotsUnofficialServers) {
    EXPECT_EQ(Query(AccountTimeKeys, {"1 2", "1 2", "7199"}),
              Lines{"This account will expire in 48 hours if more time is not logged!"});
    EXPECT_EQ(Query(AccountTimeKeys, {"1 2", "1 2", "7200"}), Lines{});
    EXPECT_EQ(session.connection.logon.UnofficialServerScore, 0);
    EXPECT_EQ(Query(AccountTimeKeys, {}), Lines{});
    EXPECT_EQ(session.connection.logon.UnofficialServerScore, 1);
}

TEST_F(UserReplies, AnUnknownNumberOfKeysIsBadData) {
    RequestUserData(session, "Ann", kPlainRequest, ProfileKeys);
    EXPECT_THAT(Reply(0x26, Dword(0) + Dword(0) + Cookie()),
                ElementsAre("This shouldn't happen: none Ann 1 (1)", IsBadData()));
    EXPECT_EQ(Reply(0x26, Dword(0) + Dword(0) + Cookie()), Lines{});

    state.PendingRequests = {{"none", "Ann", 5, ""}, {"W3XP", "Bob", 5, "a key"}};
    EXPECT_THAT(Reply(0x26, Dword(1) + Dword(2) + Dword(5)),
                ElementsAre("This shouldn't happen: none Ann 5", IsBadData()));
    EXPECT_TRUE(state.PendingRequests.empty());
}

TEST_F(UserReplies, RepliesAboutAccountsReadWhatIsCutOffAsZeroOrEmpty) {
    const struct {
        int id;
        std::span<const std::string_view> keys; // of a user-data request; none for a profile request
        std::string body;                       // what follows the cookie's first byte
        Lines printed;
    } cases[] = {
        {0x35, {}, "", {"Ann is not in a clan."}},
        {0x35, {}, Zeros(4) + Text("hi"), {"Ann is not in a clan."}},
        {0x26, SystemKeys, "", {"<record>", "    Recorddata for: Ann", "</record>"}},
        {0x26,
         SystemKeys,
         Zeros(3) + Text("30785590 1761935360") + "An",
         {"<record>", "    Recorddata for: Ann",
          R"(    System\Account Created = )" + kNewYearText + " [0x01d5c03669050000]", R"(    System\Username = "An")",
          "</record>"}},
        {0x26, AccountTimeKeys, "", {}},
    };
    for (const auto& [id, keys, body, printed] : cases) {
        if (keys.empty())
            RequestProfile(session, "Ann", 0);
        else
            RequestUserData(session, "Ann", kPlainRequest, keys);
        const std::string head = id == 0x26 ? Dword(1) + Dword(keys.size()) : "";
        EXPECT_EQ(Reply(id, head + Cookie().substr(0, 1) + body), printed) << id << " " << body.size();
        EXPECT_TRUE(state.PendingRequests.empty());
    }
}

TEST_F(UserReplies, AnAddedFriendIsShownWithTheirLocation) {
    const std::tuple<int, int, std::string, std::string> cases[] = {
        {0, 0, "", "Ann, offline."},
        {1, 2, "Home", "Ann, (mutual) using Starcraft in the channel Home."},
        {2, 2, "", "Ann, using Starcraft in a private channel."},
        {0, 3, "1v1", "Ann, using Starcraft in the game 1v1."},
        {0, 4, "", "Ann, using Starcraft in a private game (private)."},
        {0, 5, "1v1", "Ann, using Starcraft in the game 1v1 (passworded)."},
        {0, 9, "x", "Ann, using Starcraft in unknown location (9, x)."},
    };
    for (const auto& [status, location, name, line] : cases)
        EXPECT_EQ(Reply(0x67, Text("Ann") + Byte(status) + Byte(location) + "RATS" + Text(name)), Lines{line});
}

} // namespace
} // namespace qerl::test
