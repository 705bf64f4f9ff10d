/*
 * Checks the binary requests that query commands build, byte for byte. Each test types a line and
 * compares SentMessages, a message number with its body, against one put together from Byte, Word,
 * Dword and Text. The cases show how typed arguments are reordered, converted or filled in by
 * defaults on their way into the message.
 */
#include "tests/support/commands_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

struct Queries : testing::Test, CommandsWorld {};

TEST_F(Queries, ArgumentsAndDefaultsReachTheRequest) {
    // The user types the number of games before the type, while the message holds the type first:
    // "/listgames 5 2" becomes games(2, 5).
    const auto games = [](int type, int most) { return Word(type) + Word(0) + Dword(0) + Dword(0) + Dword(most); };
    // Four-letter codes travel reversed, so STAR is sent as RATS. The typed rank counts from 1 and
    // the message from 0, which turns 11 into 10. In the clan tag, a typed backslash and zero
    // stand for a zero byte; the tag is then filled to four bytes and reversed. A comma splits a
    // game's title from its password.
    const std::pair<const char*, Sent> cases[] = {
        {"/claninfo Bob", {0x35, Dword(1) + Text("Bob")}},
        {R"(/rawquery Bob System\Last Logon)",
         {0x26, Dword(1) + Dword(1) + Dword(2) + Text("Bob") + Text(R"(System\Last Logon)")}},
        {R"(/w3x70 a\0b The Clan)", {0x70, Dword(3) + "\0b\0a"s}},
        {"/ladderpage star", {0x2E, "RATS" + Dword(1) + Dword(0) + Dword(0) + Dword(10)}},
        {"/ladderpage W2BN 11 5 3 Wins", {0x2E, "NB2W" + Dword(3) + Dword(2) + Dword(10) + Dword(5)}},
        {"/ladderrank Bob SEXP 1 games", {0x2F, "PXES" + Dword(1) + Dword(3) + Text("Bob")}},
        {"/listgames", {0x09, games(0, 20) + Text("") + Text("") + Text("")}},
        {"/listgames 5 2", {0x09, games(2, 5) + Text("") + Text("") + Text("")}},
        {"/showgame 2v2 pros, pw", {0x09, games(0, 1) + Text("2v2 pros") + Text("pw") + Text("")}},
        {"/listrealms", {0x40, ""}},
    };
    for (const auto& [line, message] : cases) {
        Type(line);
        EXPECT_EQ(SentMessages(), std::vector{message}) << line;
    }
}

TEST_F(Queries, EachUserDataCommandAsksForItsOwnKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {"/profile Bob#2", R"(profile\sex)"},
        {"/recorddata Bob", R"(Record\SSHR\0\Wins)"},
        {"/sysrecorddata Bob", R"(System\Account Created)"},
        {"/ladderrecorddata Bob jstr", R"(Record\JSTR\League)"},
    };
    for (const auto& [line, firstKey] : cases) {
        Type(line);
        // Skips the three Dwords that lead the body, as the /rawquery case above spells out. The
        // name that follows is Bob even where Bob#2 was typed.
        EXPECT_THAT(SentMessages().at(0).body.substr(12), testing::StartsWith(Text("Bob") + Text(firstKey)));
    }
}

TEST_F(Queries, FoundersAreInvitedOnlyAfterTheTagCheck) {
    Type("/w3x70 abc The Clan");
    SentMessages();
    Type("/w3x71 a b c d e f g h i");
    EXPECT_EQ(Printed(), Lines{"Use /w3x70 first!"});

    // Sets the cookie by hand, which the invitation needs besides the earlier /w3x70.
    bncs.connection.replies.ClanCreationCookie = 7;
    Type("/w3x71 a  b c d e f g h i");
    // The clan's name and tag are remembered from /w3x70. The double blank after the first founder
    // makes no empty name, so the count is 9.
    EXPECT_EQ(SentMessages(), (std::vector<Sent>{{0x71, Dword(7) + Text("The Clan") + "\0cba"s + Byte(9) +
                                                            "a\0b\0c\0d\0e\0f\0g\0h\0i\0"s}}));
}

} // namespace
} // namespace qerl::test
