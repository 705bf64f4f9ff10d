/*
 * Covers the key commands and the encoded chat lines they make possible. Most tests take the
 * output of Said as what the channel would receive, and decode or decrypt it again to compare it
 * with the input. /makekey itself sends a delivery line, so tests that look at later output read
 * that line away first.
 */
#include "app/foundation/core_encryption.h"
#include "tests/support/commands_world.h"

#include <gmock/gmock.h>

#include <cstring>

namespace qerl::test {
namespace {

struct Keys : testing::Test, CommandsWorld {};

/// Stands in for the core library: answers "setkey <code>" with one line that this code leads.
int AnswerWithCode(const char* command, const char*, char* reply, char* outgoing) {
    // Takes the digits that follow "setkey ", so the test can pick the code through the command it
    // types.
    const std::string_view code = std::string_view(command).substr(std::string_view("setkey ").size());
    // The first byte of the reply is the code and the text begins after it.
    reply[0] = static_cast<char>(std::stoi(std::string(code)));
    std::strcpy(reply + 1, "Answer.");
    // An empty outgoing text means that there is nothing to send to the channel.
    outgoing[0] = '\0';
    return 1;
}

TEST_F(Keys, ALongMessageArrivesWholeInLinesThatTheServerTakes) {
    Type("/makekey k");
    Said();
    const std::pair<const char*, const char*> cases[] = {
        {"des", "DES"},
        {"encrypt", "Encrypted"},
        {"hex", "Hex"},
        {"dmencrypt", "Dmencrypt"},
        {"base64", "Base64"},
        {"invig", "Invigchat"},
        {"mirage", "Miragechat"},
        {"reverse", "Reverse"},
        {"rot13", "Rot13"},
        {"rot47", "Rot47"},
        {"dmencode", "Dmencrypt"},
    };
    // Digits and letters in changing case, 690 characters in all, so every encoding needs several
    // lines. A lost, repeated or swapped piece would change the joined text, and so would a change
    // of case.
    std::string message;
    for (int i = 0; i < 200; ++i)
        message += std::to_string(i) + "aBcdE"[i % 5];
    for (const auto& [keyword, tag] : cases) {
        Type(fmt::format("/{} {}", keyword, message));
        std::string read;
        for (const std::string& line : Said()) {
            EXPECT_LE(line.size(), 223u) << keyword;
            // Each line is decoded by itself, so a piece must not depend on the one before it.
            const auto decoded = bncs::DecodeChatLine(rt, line, "Me");
            ASSERT_TRUE(decoded) << keyword;
            EXPECT_EQ(decoded->tag, tag);
            read += decoded->text;
        }
        EXPECT_EQ(read, message) << keyword;
    }
}

TEST_F(Keys, WithoutAKeyDesSaysSoOnceAndSendsNothing) {
    // The 400 characters would need more than one line, yet the error may print only once.
    Type("/des " + std::string(400, 'x'));
    EXPECT_EQ(PrintedSegments(), (std::vector<Segments>{{{kRed, "No DES key is currently loaded."}}}));
    EXPECT_EQ(Said(), Lines{});
}

TEST_F(Keys, WithoutItsArgumentACommandShowsItsUsageAndSendsNothing) {
    // With a key loaded, the missing argument is the only thing left for /des to complain about.
    Type("/makekey k");
    Said();
    Printed();
    for (const char* word : {"makekey", "sendkey", "setkey", "delkey", "des", "encrypt"}) {
        Type(fmt::format("/{}", word));
        EXPECT_THAT(Printed(),
                    testing::ElementsAre(fmt::format("Usage: /{} <{}>.", word,
                                                     std::string_view(word).ends_with("key") ? "name" : "message")))
            << word;
    }
    EXPECT_EQ(Said(), Lines{});
}

TEST_F(Keys, OnlyMakingAndSendingAKeyReachTheChannel) {
    Type("/makekey first");
    Type("/sendkey f*");
    const Lines deliveries = Said();
    ASSERT_EQ(deliveries.size(), 2u);
    // The pattern f* finds the key named first, and sending it again repeats the line that
    // /makekey sent.
    EXPECT_EQ(deliveries[0], deliveries[1]);
    Printed();

    for (const char* line : {"/listkeys", "/setkey FIRST", "/key", "/delkey first", "/sendkey first"})
        Type(line);
    // Five commands give six lines, because /listkeys prints a heading and one key. The last
    // command finds nothing, as the key has just been deleted.
    EXPECT_EQ(Printed(),
              (Lines{"Available DES keys:", "first (From: Me)", "Selected DES key \"first\".",
                     "Current DES key is: first.", "Deleted DES key \"first\".", "No matching DES key is loaded."}));
    EXPECT_EQ(Said(), Lines{});
}

TEST_F(Keys, AReplyTakesTheColourOfItsCode) {
    const std::pair<int, ChatColor> cases[] = {{16, kGrey}, {17, kGrey}, {18, 0}, {20, kLightGrey}, {25, kRed}};
    // Replaces the core's entry point, so the colour depends only on the code given in the table.
    core.HandleEncryptionCommand = AnswerWithCode;
    for (const auto& [code, color] : cases) {
        Type(fmt::format("/setkey {}", code));
        EXPECT_EQ(PrintedSegments(), (std::vector<Segments>{{{color, "Answer."}}})) << code;
    }
}

TEST_F(Keys, AChosenKeyTextIsUsedButNeverShown) {
    Type("/randomize hunter2");
    Type("/makekey k");
    // A delivery decrypts to the key text itself, which shows that the chosen text was really
    // used.
    EXPECT_EQ(DecryptMessage(core, Said().at(0), "Me").text, "hunter2");
    EXPECT_THAT(display.chat.text, testing::Not(testing::HasSubstr("hunter2")));
    // Without an argument the command drops the chosen text, and the next key gets another.
    Type("/randomize");
    Type("/makekey other");
    EXPECT_NE(DecryptMessage(core, Said().at(0), "Me").text, "hunter2");
}

} // namespace
} // namespace qerl::test
