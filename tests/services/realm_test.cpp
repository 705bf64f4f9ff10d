/*
 * Feeds crafted realm server replies to ParseMCPMessage and compares the requests that come back
 * on the fake connection and the lines printed. The fixture completes the opening exchange first
 * and discards its traces, so a test sees just what it caused. Requests and Printed hand over what
 * has gathered since their last call, which makes the place of each check part of the test.
 */
#include "app/foundation/text.h"
#include "app/services/realm/connection.h"
#include "app/services/realm/games.h"
#include "tests/support/services_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using Messages = std::vector<Sent>;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// In the bytes after the name, 2 is the sorceress and 9 the level, as the text printed for C bears
// out. Expansion characters differ by the bit 0x20: 0xA1 against 0x81.
std::string Character(std::string_view name, bool expansion, std::uint32_t expiry = 0x7FFFFFFF) {
    const std::string blank(11, '\xFF');
    return Dword(expiry) + Text(name) +
           Text(Hex("8480") + blank + Byte(2) + blank + Byte(9) + Byte(expansion ? 0xA1 : 0x81) + Hex("808080ffffff"));
}

std::string JoinReply(std::uint32_t result) {
    return Word(1) + "TK" + Word(0) + Hex("7f000001") + "HASH" + Dword(result);
}

struct Realm : testing::Test, ServicesWorld {
    // The realm member is connected before this body runs, so the opening reply can be processed
    // here.
    Realm() {
        rt.lasting.ProductIndex = kD2XP;
        rt.bnet.OwnStatstring = "PX2D";
        session.RealmTitle = "Here";
        Receive(0x01, Dword(0));
        Requests();
        Printed();
    }
    void Receive(int id, std::string_view body = {}) { ParseMCPMessage(services, ShortMessage(id, body)); }
    void ReceiveList(const Lines& characters) {
        Receive(0x19, Word(8) + Dword(0) + Word(characters.size()) + Join(characters, ""));
    }
    Messages Requests() { return CutShortMessages(realm.TakeReceived()); }
    void LogOnAs(std::string_view name) {
        services.OwnCharacterName() = name;
        services.realm.CharacterLoggedOn = true;
    }

    Peer& realm = Connect(realmSocket);
};

TEST_F(Realm, PresentsTheTicketWithoutTracingIt) {
    rt.NetworkMonitorOpen = true;
    session.connection.replies.realm = {"head", "data", "Me"};
    StartRealmProtocol(services);
    // Compared raw, because the single byte 1 precedes the first message and is no part of it.
    EXPECT_EQ(realm.TakeReceived(), Byte(1) + ShortMessage(0x01, "headdata" + Text("Me")));
    EXPECT_THAT(display.monitor.text, Not(HasSubstr("head")));

    Receive(0x01, Dword(11));
    EXPECT_FALSE(services.realm.RealmReady);
    EXPECT_FALSE(realm.shutDown);
    Receive(0x01, Dword(0x7F));
    EXPECT_TRUE(realm.shutDown);
}

TEST_F(Realm, ChoosesTheCharacter) {
    // The character used before wins over the configured one. A configured name is requested even
    // when unlisted, but not when the list shows that the product cannot play it: FIRST matches
    // First regardless of case, and kD2DV falls back to Classic. The fallback is the last playable
    // entry, also when the earlier character is gone.
    const struct {
        int product;
        std::string statstring, configured, previous, choice;
    } cases[] = {
        {kD2XP, "PX2D", "", "", "Last"},
        {kD2DV, "VD2D", "", "", "Classic"},
        {kD2XP, "PX2D", "Unlisted", "", "Unlisted"},
        {kD2XP, "", "First", "", "First"}, // the realm has answered before the chat server
        {kD2DV, "VD2D", "FIRST", "", "Classic"},
        {kD2XP, "PX2DHere,first,", "Last", "first", "first"},
        {kD2XP, "PX2DHere,Gone,", "First", "Gone", "Last"},
    };
    for (const auto& [product, statstring, configured, previous, choice] : cases) {
        rt.lasting.ProductIndex = product;
        rt.bnet.OwnStatstring = statstring;
        rt.settings.RealmCharacterName = configured;
        services.OwnCharacterName() = previous;
        // Broken has too few bytes after its name and must not keep the entries behind it from
        // being read. Classic stands last, so a choice by position alone would fail for kD2XP.
        ReceiveList({Character("First", true), Dword(0) + Text("Broken") + Text("short"), Character("Last", true),
                     Character("Classic", false)});
        EXPECT_EQ(Requests(), (Messages{{0x07, Text(choice)}}));
    }
}

TEST_F(Realm, LogsOnOnceAndAsksForTheGreetingOnce) {
    rt.bnet.UsingThirdPartyServer = true;
    // Neither an empty list nor one wanted for display leads to a logon. The display also uses up
    // RealmListOnly, since the same list is acted on below.
    ReceiveList({});
    services.realm.RealmListOnly = true;
    ReceiveList({Character("Frost", true)});
    EXPECT_EQ(Requests(), Messages{});

    ReceiveList({Character("Frost", true)});
    Receive(0x07, Dword(0));
    ReceiveList({Character("Frost", true)});
    Receive(0x07, Dword(0));
    EXPECT_THAT(IdsOf(Requests()), ElementsAre(0x07, 0x12));
    EXPECT_EQ(services.OwnCharacterName(), "Frost");

    services.realm.RealmReconnect = true;
    CloseMCPConnection(services);
    // The second close must add nothing: one 0x3E goes out for both.
    CloseMCPConnection(services);
    EXPECT_EQ(services.OwnCharacterName(), "");
    EXPECT_THAT(IdsOf(SentMessages()), ElementsAre(0x3E));
}

TEST_F(Realm, ShowsExpiryAndWhatTheProductCannotPlay) {
    const auto inDays = [&](int days) { return static_cast<std::uint32_t>(clock.UnixTime() + days * 86'400); };
    services.realm.RealmListOnly = true;
    ReceiveList({Character("A", true, inDays(-2)), Character("B", true, inDays(0)), Character("C", true, inDays(30))});
    EXPECT_THAT(Printed(), ElementsAre("Character list received:", EndsWith(", expired 2 days ago."),
                                       EndsWith(", expires in 0 days."),
                                       "C, a level 9 expansion sorceress in act 1 normal on realm Here."));
    rt.lasting.ProductIndex = kD2DV;
    ReceiveList({Character("A", true)});
    // Index 0 is the heading, so index 1 is the line for A.
    EXPECT_THAT(PrintedSegments().at(1), testing::Contains(Segment(kRed, " expansion ")));
}

TEST_F(Realm, CreatesJoinsAndHandsOverWithoutTracingSecrets) {
    rt.NetworkMonitorOpen = true;
    session.connection.logon.UDPValue = 403;
    LogOnAs("fROST");
    const std::string game = Text("Frost4d") + Text("96");
    CreateRealmGame(services, 2);
    // Success by itself starts the join, which carries the next request number, 2 after 1.
    Receive(0x03, Word(1) + "TK" + Word(0) + Dword(0));
    EXPECT_EQ(Requests(),
              (Messages{{0x03, Word(1) + Dword(0x2000) + Hex("01ff04") + game + Text("")}, {0x04, Word(2) + game}}));
    Receive(0x04, JoinReply(0));
    EXPECT_THAT(Printed(), ElementsAre(R"(Attempting to create hell game "Frost4d" (password: 96)...)",
                                       "Successfully created game!", StartsWith("Joining game "),
                                       "Connecting to D2GS (127.0.0.1:4000)..."));
    EXPECT_TRUE(network.PeerAt(4000).IsOpen());
    EXPECT_THAT(display.monitor.text, Not(testing::ContainsRegex("TK|ASH")));
}

TEST_F(Realm, RefusesGamesThatCannotBe) {
    CreateRealmGame(services, 0);
    LogOnAs("Frost");
    CreateRealmGame(services, 3);
    EXPECT_THAT(Printed(), ElementsAre("Not logged on to character!", StartsWith("The syntax of this command is: ")));
    CreateRealmGame(services, 0);
    clock.Advance(60'000);
    CreateRealmGame(services, 0);
    EXPECT_EQ(Printed().back(), "You are doing that too much! Please wait.");
    EXPECT_EQ(Requests().size(), 1u);

    JoinRealmGame(services, false);
    Receive(0x04, JoinReply(0x2B));
    // The refusal before this ended the attempt, so this success belongs to no join and must not
    // open the game connection.
    Receive(0x04, JoinReply(0));
    EXPECT_TRUE(gameSocket.IsClosed());
}

TEST_F(Realm, PutsRepliesIntoWords) {
    LogOnAs("Frost"); // so that a creation mistaken for a success would go on to join
    // A game that has run for 120 seconds, shown as 2 minutes. Classes and levels fill 16 slots
    // each, however many names follow: three classes and 13 zeros, then 16 fives. The names take
    // the slots in order, so A is class 0, B class 6, and C class 9, which is unknown.
    const auto info = [](const Lines& names) {
        return Word(1) + Dword(0) + Dword(120) + Hex("000000") + Byte(names.size()) + Hex("000609") +
               std::string(13, '\0') + std::string(16, '\5') + Byte(0) + Text(Join(names, Byte(0)));
    };
    const std::tuple<int, std::string, Lines> cases[] = {
        {0x03, std::string(6, '\0') + Dword(0x1F), {"Game already exists!"}},
        {0x03, std::string(6, '\0') + Dword(0xAB), {}},
        {0x04, JoinReply(0xAB), {"Unknown game join status ab!"}},
        {0x05, Word(1) + Dword(3) + Byte(1) + Dword(0) + Text("a\nb") + Text(""), {R"(Game #3: "a.b" with 1 player.)"}},
        {0x05,
         Word(1) + Dword(4) + Byte(2) + Dword(0) + Text("a") + Text("b"),
         {R"(Game #4: "a" (b) with 2 players.)"}},
        {0x06, Word(1) + Dword(0xFFFFFFFE), {"Game not found!"}},
        {0x06, info({}), {"Game has been running for 2 minutes."}},
        {0x06,
         info({"A", "B"}),
         {"Game has been running for 2 minutes: A (a level 5 amazon) and B (a level 5 assassin)."}},
        {0x06,
         info({"A", "B", "C"}),
         {"Game has been running for 2 minutes: A (a level 5 amazon), B (a level 5 assassin), and C (a level 5 "
          "unknown)."}},
        {0x0A, Word(0) + Dword(0x49), {"Player not found!"}},
        {0x12, Byte(0) + Text("Hi\rthere"), {"Hi.there"}},
        {0x14, Dword(7), {"There is a queue (7) to create games! Try again later."}},
    };
    for (const auto& [id, body, lines] : cases) {
        Receive(id, body);
        EXPECT_EQ(Printed(), lines) << id;
    }
    // The whole table causes this one request; a 0x04 would mean that a failed creation had gone
    // on to join.
    EXPECT_EQ(Requests(), (Messages{{0x13, ""}}));
}

} // namespace
} // namespace qerl::test
