/*
 * Types chat commands and checks what reaches Battle.net, either as chat lines through Said or as
 * binary messages through SentMessages. Commands depend on the state of the connection: the
 * product, the last whisper partners, the idle counter and whether chat may be sent. The tests set
 * that state directly and then look at both the output and the state left behind. The last two
 * cover the locks that send plain typed text elsewhere.
 */
#include "tests/support/commands_world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Channel : testing::Test, CommandsWorld {
    bncs::EventState& events = bncs.connection.events;
};

TEST_F(Channel, UsersAreNamedAsTheServerNeedsThem) {
    // With this product a user name needs a leading star, which is added once: "*Bob" is not
    // doubled. The rest of a line keeps its double spaces, and text behind /bnet goes out
    // untouched. The whispers sent by /pinguser and /re do not change the stored last target, so
    // /wlast still reaches Tom.
    rt.lasting.ProductIndex = kD2DV;
    events.LastWhisperFrom = "*Ann";
    events.LastWhisperTarget = "*Tom";
    const std::pair<const char*, const char*> cases[] = {
        {"/ignore Bob", "/ignore *Bob"},
        {"/unignore *Bob", "/unignore *Bob"},
        {"/ban Bob for  spam", "/ban *Bob for  spam"},
        {"/kick Bob", "/kick *Bob"},
        {"/designate Bob", "/designate *Bob"},
        {"/pinguser Bob", "/w *Bob [Ping]"},
        {"/re yes", "/w *Ann yes"},
        {"/wlast and", "/w *Tom and"},
        {"/whoislast", "/whois *Tom"},
        {"/bnet /ban Bob", "/ban Bob"},
        {"/checkinvis", "/unignore *Me"},
    };
    for (const auto& [typed, sent] : cases) {
        Type(typed);
        EXPECT_EQ(Said(), Lines{sent});
    }
    EXPECT_EQ(Printed(), Lines{"Checking for invisible users..."});
    EXPECT_TRUE(events.InvisibleCheckActive);
}

TEST_F(Channel, WithNobodyToAnswerNothingIsSent) {
    for (const char* line : {"/re secret", "/wlast secret", "/whoislast"})
        Type(line);
    // A reply without a receiver must not fall through to the channel as open text; each of the
    // three lines prints one notice instead.
    EXPECT_EQ(Said(), Lines{});
    EXPECT_EQ(Printed().size(), 3u);
}

TEST_F(Channel, RejoinLeavesFirstAndIsNoActivityWhenTheProgramRunsIt) {
    bncs.idle.IdleMinutes = 30;
    // Run by the program, the command leaves the idle counter at 30; typed by the user, it sets it
    // to 0. Without a name the current channel is used. The empty 0x10 message leaves the channel
    // and has to come before the join.
    commands::ProcessCommand(session, "rejoin");
    EXPECT_EQ(bncs.idle.IdleMinutes, 30);
    Type("/rejoin My Home");
    EXPECT_EQ(SentMessages(),
              (std::vector<Sent>{
                  {0x10, ""}, {0x0C, Dword(2) + Text("Home")}, {0x10, ""}, {0x0C, Dword(2) + Text("My Home")}}));
    EXPECT_EQ(bncs.idle.IdleMinutes, 0);

    // The text protocol has no leave message here, so joining The Void takes its place before the
    // way back.
    rt.lasting.ProductIndex = kCHAT;
    Type("/rejoin");
    EXPECT_EQ(server.TakeReceived(), "/join The Void\r\n/join Home\r\n");
}

TEST_F(Channel, AnyTypedCommandEndsAnIdleSpell) {
    // The counter is cleared even for a command that can't be carried out or does not exist, since
    // typing alone shows that somebody is there.
    for (const char* line : {"/version", "/bnd hello", "/nosuchcommand"}) {
        bncs.idle.IdleMinutes = 30;
        Type(line);
        EXPECT_EQ(bncs.idle.IdleMinutes, 0) << line;
    }
}

TEST_F(Channel, AwayIsSentOnceEvenOutOfAnIdleSpell) {
    // The state says that idling had already set the away mark. Typing /away must not first send a
    // line to end that mark; one line goes out for each command, and the second ends the absence.
    rt.settings.AwayIdle = bncs.idle.AwayByIdle = true;
    Type("/away at lunch");
    Type("/away");
    EXPECT_EQ(Said(), (Lines{"/away at lunch", "/away"}));
    EXPECT_EQ(bncs.idle.AwayMessage, "");
}

TEST_F(Channel, TestIdleSaysTheIdleMessageIfThereIsOne) {
    Type("/testidle");
    EXPECT_THAT(Printed(), ElementsAre(StartsWith("Idle message counter: 0"), "No idle message is configured!"));
    // A typed command sets the counter to 0, yet the message says 3 minutes, so the text has to be
    // filled in before the count is lost.
    bncs.idle.IdleMinutes = 3;
    rt.settings.IdleMessage = "idle for %idle%";
    Type("/testidle");
    EXPECT_EQ(Said(), Lines{"idle for 3 minutes"});
}

TEST_F(Channel, ResettingTheGateReleasesAWaitingLine) {
    rt.bnet.OwnUserFlags = 0;
    // A closed gate holds the line back instead of dropping it, which is why it appears after the
    // reset without being typed again.
    bncs.connection.send.ChatReady = false;
    Type("stuck");
    EXPECT_EQ(Said(), Lines{});
    Type("/resetgate");
    EXPECT_EQ(Said(), Lines{"stuck"});
}

TEST_F(Channel, AMessageIsBuiltByItsRoundedNumber) {
    // 44.6 is rounded to 45, which is 0x2D; cutting off the fraction would give 0x2C.
    Type("/buildbncsmessage 44.6");
    EXPECT_EQ(SentMessages(), (std::vector<Sent>{{0x2D, ""}}));
}

TEST_F(Channel, AWhisperLockTakesTypedChatUntilReleased) {
    // /bnet passes by the lock for one line without lifting it, and /setwlock without a name lifts
    // it. The input hint is updated at both changes.
    for (const char* line : {"/setwlock Bob", "one", "/bnet two", "/setwlock", "three"})
        Type(line);
    EXPECT_EQ(Said(), (Lines{"/w Bob one", "two", "three"}));
    EXPECT_EQ(Printed().front(), "Whisper lock target set to: Bob");
    EXPECT_EQ(commandPorts.calls, (Lines{"UpdateInputHint", "UpdateInputHint"}));
}

TEST_F(Channel, AChatLockKeepsTypedChatFromBattleNet) {
    // Without a channel name the last joined one is taken, "#current". Leaving the IRC target
    // clears the stored channel again.
    rt.irc.IRCJoinedChannels = {"#old", "#current"};
    const std::tuple<const char*, ChatTarget, const char*> cases[] = {
        {"/setchatlock BND", ChatTarget::BotNetDatabase, ""},
        {"/setchatlock bnc", ChatTarget::BotNetBroadcast, ""},
        {"/setchatlock irc", ChatTarget::IRCChannel, "#current"},
        {"/setchatlock irc #Other", ChatTarget::IRCChannel, "#Other"},
        {"/setchatlock bnet", ChatTarget::BattleNet, ""},
    };
    for (const auto& [line, target, channel] : cases) {
        Type(line);
        EXPECT_EQ(rt.locks.ChatLock, target);
        EXPECT_EQ(rt.locks.ChatLockChannel, channel);
        Type("hello");
    }
    // "hello" was typed five times. Just the one under the final lock on Battle.net arrives there.
    EXPECT_EQ(Said(), Lines{"hello"});
}

} // namespace
} // namespace qerl::test
