/*
 * Follows lines from `SendChat` through the send queue to the fake server. Unless the server is a
 * third-party one, a line is followed by a 0x33 probe, and the next waits until that is answered
 * or given up and the flood rule allows it. Tests fill the queue, answer probes or advance the
 * clock, then compare what was sent, what still waits and what was printed.
 */
#include "app/bncs/chat/color_codes.h"
#include "app/bncs/chat/send_chat.h"
#include "app/bncs/chat/send_queue.h"
#include "app/bncs/dispatcher.h"
#include "app/bncs/logon/connection.h"
#include "tests/support/bncs_world.h"
#include "tests/support/chat_lines.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using namespace bncs;

struct Sending : testing::Test, BncsWorld {
    Sending() { EnterChat(); }

    Lines Said() { return ChatLinesOf(SentMessages()); }
    Lines Waiting() { return {session.connection.send.SendQueue.begin(), session.connection.send.SendQueue.end()}; }
    void AnswerProbe() { HandleBNCSMessage(session, BncsMessage(0x33, std::string(16, '\0') + Text("icons.bni"))); }
};

TEST_F(Sending, TalkIsSentEchoedRelayedAndProbedButACommandOnlySentAndProbed) {
    SendChat(session, "hello");
    // The probe's first number counts up from 1; the second is 2 after talk but 0 after a command.
    EXPECT_EQ(SentMessages(),
              (std::vector<Sent>{{0x0E, Text("hello")}, {0x33, Dword(1) + Dword(2) + Text("icons.bni")}}));
    AnswerProbe();
    SendChat(session, "/who");
    EXPECT_EQ(SentMessages(),
              (std::vector<Sent>{{0x0E, Text("/who")}, {0x33, Dword(2) + Dword(0) + Text("icons.bni")}}));

    EXPECT_EQ(Printed(), Lines{"<Me> hello"});
    ASSERT_EQ(ports.relayed.size(), 1U);
    EXPECT_EQ(ports.relayed[0].text, "hello");
    EXPECT_FALSE(rt.timers.IsRunning(TimerId::SendQueue));
}

TEST_F(Sending, OneLineGoesOutForEachProbeThatIsAnsweredOrGivenUp) {
    for (const char* line : {"a", "b", "c", "d"})
        SendChat(session, line);
    // Nineteen seconds without an answer release nothing, while the twenty that follow the probe
    // for "c" make the queue give it up and send "d".
    clock.Advance(19'000);
    EXPECT_EQ(Said(), Lines{"a"});
    AnswerProbe();
    EXPECT_EQ(Said(), Lines{"b"});
    AnswerProbe();
    EXPECT_EQ(Said(), Lines{"c"});
    clock.Advance(20'000);
    EXPECT_EQ(Said(), Lines{"d"});
}

TEST_F(Sending, TheFloodRuleHoldsALineForItsExcessOverTheAllowance) {
    const std::string line(100, 'x');
    for (int i = 0; i < 3; ++i) {
        SendChat(session, line);
        AnswerProbe();
    }
    // Both earlier probes are answered, so only the flood rule holds the third line, until exactly
    // 3.9 seconds.
    clock.Advance(3899);
    EXPECT_EQ(Said().size(), 2U);
    clock.Advance(1);
    EXPECT_EQ(Said().size(), 1U);
}

TEST_F(Sending, AThirdPartyServerChargesByTheLineAndHasNoGate) {
    rt.bnet.UsingThirdPartyServer = true;
    for (int i = 0; i < 5; ++i)
        SendChat(session, std::string(500, 'x'));
    // No probe is answered here, yet four lines are out by 149 ms and the fifth follows at 150.
    clock.Advance(6 * 25 - 1);
    EXPECT_EQ(Said().size(), 4U);
    clock.Advance(1);
    EXPECT_EQ(Said().size(), 1U);

    rt.bnet.UsingClassicChatApi = true;
    // Eight milliseconds for each point above 800, here 8 * 405 = 3240.
    EXPECT_EQ(FloodDelay(session, 5), 8 * (1000 + 205 - 800));
}

TEST_F(Sending, ALineThatCanNeverPassIsRefusedAndBlocksNothing) {
    SendChat(session, std::string(401, 'x'));
    EXPECT_EQ(PrintedSegments(), (std::vector<Segments>{{{kRed, "Line is too long to send (401 characters)!"}}}));
    // The longest line accepted. It goes out at once because the refused one never entered the
    // queue.
    SendChat(session, std::string(400, 'y'));
    EXPECT_EQ(Said(), Lines{std::string(400, 'y')});
}

TEST_F(Sending, TheQueueIsBoundedAndDiesWithTheConnection) {
    // Nothing leaves while this is false, so the last of the 1001 lines meets a full queue.
    session.connection.send.ChatReady = false;
    for (int i = 0; i < 1001; ++i)
        SendChat(session, "x");
    EXPECT_EQ(Waiting().size(), 1000U);
    EXPECT_EQ(Printed(), Lines{"Too many lines are waiting to be sent!"});

    CloseBNCSConnection(session);
    Printed();
    SendChat(session, "x");
    clock.Advance(60'000);
    EXPECT_EQ(Printed(), Lines{"You are not connected to Battle.net!"});
    EXPECT_EQ(Waiting(), Lines{});
    EXPECT_FALSE(rt.timers.IsRunning(TimerId::SendQueue));
}

TEST_F(Sending, TheSafeQueueDropsRepeatedCommandsAndMakesRoomForNewOnes) {
    rt.settings.SafeChatQueue = true;
    session.connection.send.ChatReady = false;
    for (const char* line : {"/who", "/WHO", "a", "a", "b", "c", "d"})
        SendChat(session, line);
    // Repeats are found without regard to case and only among commands, so both lines "a" stay.
    EXPECT_EQ(Waiting(), (Lines{"/who", "a", "a", "b", "c", "d"}));
    SendChat(session, "/time");
    // The waiting "/who" gives way to "/time", which keeps the queue at six lines.
    EXPECT_EQ(Waiting(), (Lines{"a", "a", "b", "c", "d", "/time"}));
}

TEST_F(Sending, LineBreaksCannotInjectCommandsOnTheTextGateway) {
    rt.lasting.ProductIndex = kCHAT;
    // The `s` suffix keeps the zero byte inside the string. Carriage return, line feed and zero
    // each become a dot, so the gateway, where CR LF ends a line, gets one line and not two.
    SendChat(session, "hi\r\n/ban x\0y"s);
    rt.bnet.OwnUserFlags = kUserAdministrator;
    session.connection.send.ChatReady = false; // an exempt account does not wait
    SendChat(session, "a\n/b");
    const std::string expected = "hi../ban x.y\r\na./b\r\n";
    EXPECT_EQ(server.TakeReceived(), expected);
    EXPECT_EQ(rt.links[ConnectionKind::BattleNet].traffic.TotalBytesSent, expected.size());
    EXPECT_EQ(Printed(), (Lines{"<Me> hi../ban x.y", "<Me> a./b"}));
}

TEST_F(Sending, OnlyAUserInTheChannelIsDesignated) {
    rt.lasting.ProductIndex = kD2DV;
    rt.lists.channel = {{.name = "Heir"}};
    AutoDesignate(session, "Other");
    // The match ignores case, and the name goes out as it was passed in.
    AutoDesignate(session, "heir");
    EXPECT_EQ(Said(), Lines{"/designate *heir"});
}

TEST_F(Sending, ColourCodesColourWhatFollowsThem) {
    // Octal escapes stop after three digits, whereas \xFFc1 would run on into the code. The code
    // \377cb starts a new segment but keeps the colour.
    EXPECT_TRUE(ShowColorCodedChat(rt, "", 0, "abc\377c1red\377cbstill\301Rgreen", true));
    EXPECT_EQ(
        PrintedSegments(),
        (std::vector<Segments>{{{kNearWhite, "abc"}, {0x5656FF, "red"}, {0x5656FF, "still"}, {kGreen, "green"}}}));
    EXPECT_TRUE(ShowColorCodedChat(rt, "Bob", 0, "\301Ya\r\nb", false));
    ShowOwnChat(rt, "\301Yhi");
    EXPECT_EQ(Printed(), (Lines{"<Bob> (Color) a..b", "<Me> (Color) hi"}));

    // A code that is cut short, unknown or has no text after it gives false, and then nothing has
    // been printed.
    for (const char* line : {"", "plain", "a\377", "a\377c", "a\377x1b", "a\377cZb", "a\301", "a\301qb", "\301Q"})
        EXPECT_FALSE(ShowColorCodedChat(rt, "Bob", 0, line, false)) << line;
    EXPECT_EQ(Printed(), Lines{});
}

} // namespace
} // namespace qerl::test
