/*
 * Tests the commands that talk to a realm, a game connection, the chat server's game list and the
 * download service. ReachRealm brings up a realm connection for tests that need one and returns
 * the simulated peer, whose received bytes are then compared with the expected requests. Requests
 * to the chat server are read through SentMessages instead.
 */
#include "tests/support/commands_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using Messages = std::vector<Sent>;
using testing::ElementsAre;
using testing::StartsWith;

struct ServiceCommands : testing::Test, CommandsWorld {
    Peer& ReachRealm() {
        // Realms belong to Diablo II, so the product has to be set before connecting.
        rt.lasting.ProductIndex = kD2XP;
        Peer& realm = Connect(sockets.wsMCP);
        // The zero result lets the realm become ready. What this exchange sent and printed is then
        // dropped, so the tests see only their own traffic.
        realm.Send(ShortMessage(0x01, Dword(0)));
        realm.TakeReceived();
        Printed();
        return realm;
    }
};

TEST_F(ServiceCommands, RealmRequests) {
    Peer& realm = ReachRealm();
    // In /mcpmakechar the words after the name may come in any order. The class becomes a number,
    // and the two options raise the flags from 0x20 to 0x64, that is by 0x40 and 0x04.
    const std::pair<std::string_view, Sent> cases[] = {
        {"/mcpchars", {0x19, Dword(8)}},
        {"/mcpchar Frost", {0x07, Text("Frost")}},
        {"/mcpmakechar Bones", {0x02, Dword(2) + Word(0x20) + Text("Bones")}},
        {"/mcpmakechar Oak ladder Druid hardcore", {0x02, Dword(5) + Word(0x64) + Text("Oak")}},
        {"/mcpdelchar Oak", {0x0A, Word(1) + Text("Oak")}},
        {"/mcpgames", {0x05, Word(1) + Dword(0) + Text("")}},
        {"/mcpgameinfo Cow run", {0x06, Word(2) + Text("Cow run")}},
        {"/mcpladder 27 16", {0x11, Byte(27) + Word(16)}},
        {"/mcpmotd", {0x12, ""}},
    };
    for (const auto& [line, request] : cases) {
        Type(line);
        EXPECT_EQ(CutShortMessages(realm.TakeReceived()), Messages{request}) << line;
    }
    EXPECT_TRUE(services.realm.RealmListOnly);
}

TEST_F(ServiceCommands, BadArgumentsSendNothing) {
    Peer& realm = ReachRealm();
    // Among these, 256 is one more than the single byte for the ladder type can hold, and "port"
    // is no number.
    for (const char* line : {"/mcpmakechar Oak tree", "/mcpladder 1", "/mcpladder 256 0", "/mcpmakegame hard", "/realm",
                             "/download a.txt host:port", "/download a b c"}) {
        Type(line);
        EXPECT_THAT(Printed(), ElementsAre(StartsWith("Usage: "))) << line;
    }
    // Joining both texts checks the realm and the chat server at once.
    EXPECT_EQ(realm.TakeReceived() + server.TakeReceived(), "");
    EXPECT_TRUE(services.FileDownloads.empty());
}

TEST_F(ServiceCommands, AnotherRealmTakesThePlaceOfTheFirst) {
    Peer& realm = ReachRealm();
    Type("/realm europe");
    // The old connection ends after the new realm was asked for, and that must not cause a second
    // request. Until the new realm is reached, realm commands report no connection.
    realm.Close();
    EXPECT_THAT(SentMessages(), ElementsAre(testing::FieldsAre(0x3E, testing::EndsWith(Text("Europe")))));
    Printed();
    Type("/mcpmotd");
    EXPECT_EQ(Printed(), Lines{"You are not connected to a realm!"});
}

TEST_F(ServiceCommands, ClosingTheGameKeepsTheRealm) {
    ReachRealm();
    Connect(services.gameSocket);
    Type("/d2gsclose");
    EXPECT_FALSE(services.gameSocket.IsConnected());
    EXPECT_TRUE(services.realm.RealmReady);
}

TEST_F(ServiceCommands, ChatServerGames) {
    rt.bnet.OwnStatstring = "RATS";
    const auto creation = [](std::string_view title) {
        return Sent{0x1C, Hex("00000000 00000000 0800 0000 1f000000 00000000") + Text(title) + Text("") +
                              Text("0\rMe\rRATS")};
    };
    // Without a title in the command the game is called "null". Once the titles file exists, its
    // only line is used, and a typed title comes before both.
    Type("/makegame");
    files.Replace(folder.path + "gametitles.txt", "Listed\r\n");
    Type("/makegame");
    Type("/makegame My game");
    Type("/joingame Yours");
    EXPECT_EQ(SentMessages(), (Messages{creation("null"),
                                        creation("Listed"),
                                        creation("My game"),
                                        {0x22, "RATS" + Dword(211) + Text("Yours") + Text("")}}));
}

TEST_F(ServiceCommands, RandomStatstringIsForDiabloOnly) {
    Type("/randomstatstring");
    rt.lasting.ProductIndex = kDSHR;
    Type("/randomstatstring");
    // Two commands but one message: the first was typed with a product other than Diablo and sent
    // nothing. The 1 0 0 after the reversed product code is what the notice reads out as level 1,
    // warrior and 0 dots.
    EXPECT_EQ(SentMessages(), (Messages{{0x0A, Text("Me") + Text("RHSD 1 0 0 30 10 20 25 5 0")}}));
    EXPECT_THAT(Printed().back(), StartsWith("You are now a level 1 warrior with 0 dots"));
}

TEST_F(ServiceCommands, Downloads) {
    Type("/downloads");
    EXPECT_EQ(Printed(), Lines{"No downloads are running."});
    Type("/download a.txt");
    // With no address given, the download goes to the chat server's host.
    EXPECT_EQ(network.Last().address.address, server.address.address);
    Type("/download b.txt 127.0.0.1:7000");
    network.PeerAt(7000).Accept();
    // The header counts itself: 2 + 2 + 4 + 16 bytes and the six of the name with its final zero
    // make 30. The three bytes after it are the first of 2,000.
    network.PeerAt(7000).Send(Word(30) + Word(0) + Dword(2000) + std::string(16, '\0') + Text("b.txt") + "abc");
    Printed();
    Type("/downloads");
    // The peer for a.txt never accepted, so that download is still connecting.
    EXPECT_EQ(Printed(), (Lines{"a.txt: Connecting.", "b.txt: Downloading (3 of 2,000 bytes)."}));

    Type("/download QerlBotCore.so");
    EXPECT_EQ(Printed(), Lines{"Failed to download file QerlBotCore.so! That name is not allowed."});
}

} // namespace
} // namespace qerl::test
