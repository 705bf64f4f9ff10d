/*
 * Types command lines into a simulated session and checks which way each one leaves: as chat text,
 * as a printed notice, as a plugin call or as bytes to the server. Type and ProcessCommand feed
 * the session, and Said, Printed and TakeReceived hand over what has gathered since they were last
 * read. Each loop therefore has to read its output before it types the next line.
 */
#include "app/commands/dispatcher.h"
#include "app/commands/text_file.h"
#include "app/foundation/text.h"
#include "tests/support/commands_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using namespace commands;
using testing::ElementsAre;
using testing::StartsWith;

struct Dispatcher : testing::Test, CommandsWorld {};

TEST_F(Dispatcher, AnUnknownKeywordGoesToThePluginsAndThenToTheServer) {
    plugins.told.clear();
    Type("/RoT13   abc ");
    Type("/rot13x a");
    plugins.answer = true;
    Type("/claninvite Bob");
    // The first line shows rot13 applied to abc behind its lead byte, with the keyword's case and
    // the outer blanks ignored. A longer word such as rot13x is no match for rot13, so the plugins
    // hear of it first; the server gets it only because they did not claim it, unlike /claninvite.
    EXPECT_EQ(Said(), (Lines{"\xA5nop", "/rot13x a"}));
    EXPECT_EQ(plugins.told, (Lines{"command rot13x a", "command claninvite Bob"}));
}

TEST_F(Dispatcher, WithoutItsConnectionEveryCommandSaysSoAndSendsNothing) {
    rt.bnet.InChat = false;
    for (const Command& command : AllCommands()) {
        if (command.needs == Needs::Nothing)
            continue;
        // The connection is tested ahead of the argument: whatever a command would make of a lone
        // 1, only the connection message may print.
        EXPECT_TRUE(ProcessCommand(session, std::string(command.keyword) + " 1"));
        EXPECT_THAT(Printed(), ElementsAre(StartsWith("You are not connected to "))) << command.keyword;
    }
    EXPECT_EQ(server.TakeReceived(), "");
}

TEST_F(Dispatcher, TheChatGatewayIsSentNoBinaryRequest) {
    rt.lasting.ProductIndex = kCHAT;
    for (const char* line : {"/profile Bob", "/makegame", "/joingame Mine"}) {
        Type(line);
        EXPECT_EQ(Printed(), Lines{"The chat gateway cannot do that!"}) << line;
    }
    EXPECT_EQ(server.TakeReceived(), "");
}

TEST_F(Dispatcher, AMissingOrBadArgumentPrintsTheUsageAndSendsNothing) {
    // Split cuts at each comma, so no case may contain one. Several cases sit just past a limit:
    // 256 does not fit a byte, 65536 does not fit a word, and /w3x71 has eight names where nine
    // are needed.
    const auto lines = Split("/base64,/ban  ,/makekey,/reconnect moon,/pinguser a b,/buildbncsmessage 256,"
                             "/buildbncsmessage nan,/buildbncsmessage 0x25,/setchatlock 7,/setchatlock irc,"
                             "/setchatlock bnd #a,/setwlock a b,/rawquery Bob,/ladderrecorddata Bob,"
                             "/ladderrecorddata Bob NOPE,/ladderpage STAR 0,/ladderpage STAR 1 21,"
                             "/ladderpage STAR 1 5 1 luck,/ladderrank Bob,/listgames 5 65536,/w3x70 abc,"
                             "/w3x70 abcde Name,/w3x71 a b c d e f g h",
                             ",");
    for (const std::string_view line : lines) {
        Type(line);
        EXPECT_THAT(Printed(), ElementsAre(StartsWith(fmt::format("Usage: {} ", FirstWord(line))))) << line;
    }
    EXPECT_EQ(server.TakeReceived(), "");
    EXPECT_EQ(commandPorts.calls, Lines{});
}

TEST_F(Dispatcher, EveryCommandWithoutItsArgumentShowsItsUsageInAnyCase) {
    // With these connections up, the commands that need them get as far as the check of their
    // argument.
    rt.botnet.BotNetLoggedOn = rt.irc.IRCRegistered = services.realm.RealmReady = true;
    for (const Command& command : AllCommands()) {
        // A usage whose first argument is not in angle brackets can run without one and is
        // skipped.
        if (!RightOf(command.usage, " ").starts_with('<'))
            continue;
        EXPECT_TRUE(ProcessCommand(session, ToUpper(command.keyword) + "  "));
        EXPECT_EQ(Printed(), Lines{fmt::format("Usage: {}", command.usage)}) << command.keyword;
    }
    EXPECT_EQ(server.TakeReceived(), "");
    EXPECT_EQ(commandPorts.calls, Lines{});
}

TEST_F(Dispatcher, ATextFileIsSentAsIfTypedUpToTwentyLines) {
    const std::string path = folder.path + "poem.txt";
    std::string text = "first\r\n\r\n/rot13 a\n";
    Lines expected{"first", "\xA5n"};
    // The file holds 25 lines with text, and blank ones between them. Blank lines are neither sent
    // nor counted, so the twentieth line sent is "20".
    for (int line = 3; line <= 25; ++line) {
        text += fmt::format("{}\n\n", line);
        expected.push_back(std::to_string(line));
    }
    expected.resize(20);
    files.Replace(path, text);

    SendTextFile(session, path);
    EXPECT_EQ(Said(), expected);
    const Lines printed = Printed();
    EXPECT_EQ(printed.front(), "Sending " + path + "...");
    EXPECT_EQ(printed.back(), "Only the first 20 lines were sent.");
}

TEST_F(Dispatcher, WhatIsNoTextFileIsNotSent) {
    // The s suffix keeps the zero byte inside the string; a plain literal would end there. The
    // empty name below makes the path that of the folder itself.
    files.Replace(folder.path + "binary", "a\n\0b"s);
    files.Replace(folder.path + "huge", std::string(2 << 20, 'x'));
    for (const char* name : {"binary", "huge", "missing", ""}) {
        SendTextFile(session, folder.path + name);
        EXPECT_THAT(Printed(), ElementsAre(StartsWith("Could not read "))) << name;
    }
    EXPECT_EQ(Said(), Lines{});
}

} // namespace
} // namespace qerl::test
