/*
 * Feeds raw server lines to an IRC session that has entered #Lab and compares what is printed,
 * flashed or sent back. A CTCP request is wrapped in \1 bytes and sent as if from Bob, and its
 * answer is whatever leaves in response. The tests change the shared clock and settings between
 * lines to reach a limit.
 */
#include "tests/irc/irc_world.h"

#include <fmt/core.h>

namespace qerl::test {
namespace {

struct IrcMessages : IrcWorld {
    IrcMessages() { Enter(); }
    std::string Ask(std::string_view request) { return SentFor(fmt::format(":Bob!u@h PRIVMSG Me :\1{}\1", request)); }
};

TEST_F(IrcMessages, HaveTheirColours) {
    Receive(":Ann!u@h PRIVMSG #lab :hi");
    EXPECT_EQ(display.flashes, 0);
    // ME differs from the nickname Me in case, yet the notice counts as private and flashes once.
    Receive(":Ann!u@h NOTICE ME :\1action waves\1");
    EXPECT_EQ(display.flashes, 1);
    EXPECT_EQ(session.connection.IRCLastSender, "Ann");
    EXPECT_EQ(
        PrintedSegments(),
        (std::vector<Segments>{
            {{kLightBlue, "(#Lab)"},
             {kNearWhite, " <@"},
             {kOtherNameColor, "Ann"},
             {kNearWhite, "> "},
             {kNearWhite, "hi"}},
            {{kLightBlue, "(Net)"}, {kLightGrey, " <From: "}, {kOtherNameColor, "Ann waves"}, {kLightGrey, ">"}}}));
}

TEST_F(IrcMessages, ArePrinted) {
    // UTF-8 comes in and single bytes are printed, so C3 A9 becomes E9, and a text of 600
    // characters is cut to 511. A ping reply holds an earlier clock value: Now() - 42 prints 42ms,
    // while an age of 60'000 prints nothing.
    const std::pair<std::string, Lines> cases[] = {
        {"PRIVMSG Me ::) caf\xC3\xA9", {"(Net) <From: Bob> :) caf\xE9"}},
        {"privmsg #Lab :\1ACTION waves\1", {"(#Lab) <+Bob waves>"}},
        {"PRIVMSG #Lab :\1ACTION\1", {"(#Lab) <+Bob >"}},
        {"PRIVMSG #Lab :\1VERSION\1", {"(#Lab) <+Bob> .VERSION."}},
        {"PRIVMSG #Lab :" + std::string(600, 'x'), {"(#Lab) <+Bob> " + std::string(511, 'x')}},
        {"NOTICE * :Looking", {"(*) <Bob> Looking"}},
        {"NOTICE AUTH :Looking", {}},
        {"PRIVMSG Me :\1", {}},
        {"NOTICE Me :\1VERSION Other 1\1", {"Received a ctcp reply from Bob: VERSION Other 1"}},
        {fmt::format("NOTICE Me :\1PING {}\1", clock.Now() - 42), {"Received a ctcp ping reply from Bob in 42ms."}},
        {fmt::format("NOTICE Me :\1PING {}\1", clock.Now() - 60'000), {}},
        {"NOTICE Me :\1PING 9223372036854775807\1", {}},
    };
    for (const auto& [line, printed] : cases)
        EXPECT_EQ(PrintedFor(":Bob!u@h " + line), printed);
    EXPECT_EQ(server.TakeReceived(), "");
    rt.settings.IRCShowUserMode = false;
    EXPECT_EQ(PrintedFor(":Bob!u@h PRIVMSG #Lab :hi"), Lines{"(#Lab) <Bob> hi"});
}

TEST_F(IrcMessages, OneCtcpRequestIsAnsweredInThirtySeconds) {
    rt.settings.IRCFingerReply = "none";
    // An unanswered request must not start the thirty-second wait, or the one after it would be
    // refused.
    EXPECT_EQ(Ask("FINGER") + Ask("TIME"), "");
    EXPECT_EQ(Ask("version"), "NOTICE Bob :\1VERSION QerlBot 3.01 build 575 (2017-Nov-20) by Qerl\1\r\n");
    clock.Advance(30'000);
    // The wait is still on at exactly 30'000 ms and over one millisecond later.
    EXPECT_EQ(Ask("PING 1"), "");
    EXPECT_EQ(Printed(), Lines{"Received a ctcp version from Bob on Net."});

    clock.Advance(1);
    EXPECT_EQ(Ask("PING 12345678901234567"), "NOTICE Bob :\1PING 1234567890123\1\r\n");
    clock.Advance(30'001);
    // The line break turns into two spaces, since a raw one would end the IRC line early.
    rt.settings.IRCFingerReply = "Just\r\nme";
    EXPECT_EQ(Ask("FINGER"), "NOTICE Bob :\1FINGER Just  me\1\r\n");
    clock.Advance(30'001);
    rt.settings.IRCDisableCTCP = true;
    EXPECT_EQ(Ask("VERSION"), "");
}

} // namespace
} // namespace qerl::test
