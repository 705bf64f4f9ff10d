/*
 * Drives the chat timers with a fake clock and checks what the bot says or sends unasked: away
 * notices, fillers, idle messages, returns to the home channel and chat bubbles. Tests move time
 * with `clock.Advance`, which lets them stop one millisecond before a deadline. `Said` gives the
 * lines sent since the last look.
 */
#include "app/bncs/chat/bubbles.h"
#include "app/bncs/chat/idle.h"
#include "app/foundation/fill_in.h"
#include "tests/support/bncs_world.h"
#include "tests/support/chat_lines.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using namespace bncs;

constexpr Ticks kMinute = 60'000;
// In milliseconds, so 3 minutes and 23 seconds.
constexpr Ticks kHomeTick = 203'000;

struct Idling : testing::Test, BncsWorld {
    Idling() {
        EnterChat();
        rt.bnet.UsingThirdPartyServer = true; // so that no probe needs an answer
        random.fixed = 0;
        StartChatTimers(session);
    }

    Lines Said() { return ChatLinesOf(SentMessages()); }
    void HearTalk(int lines) {
        for (int i = 0; i < lines; ++i)
            SendAntiIdleFiller(session);
    }
};

TEST_F(Idling, GoesAwayAfterFiveMinutesAndComesBackOnInput) {
    rt.settings.AwayIdle = true;
    clock.Advance(5 * kMinute - 1);
    EXPECT_EQ(Said(), Lines{});
    clock.Advance(1);
    session.idle.AwayMessage = "Lunch";
    clock.Advance(kMinute);
    // The first input replaces the idle notice with the bare away message. The second finds
    // nothing to change and sends nothing, and the five minutes start again.
    NetResetAwayIdle(session);
    NetResetAwayIdle(session);
    clock.Advance(5 * kMinute - 1);
    EXPECT_EQ(Said(), (Lines{"/away Bot has been idle for 5 minutes.", "/away Lunch - Bot has been idle for 6 minutes.",
                             "/away Lunch"}));
}

TEST_F(Idling, AutoAwayWaitsForTheFirstChannel) {
    rt.settings.AutoAway = true;
    SendAwayMessage(session);
    EXPECT_EQ(Said(), Lines{});
    session.idle.AwayPending = true;
    SendAwayMessage(session);
    EXPECT_EQ(Said(), Lines{"/away Not available"});
    EXPECT_FALSE(session.idle.AwayPending);
}

TEST_F(Idling, AFillerNeedsMuchTalkAndFiveQuietMinutes) {
    // Talk heard before `CountIdle` is on does not count, or these 100 lines and the next 44 would
    // be enough.
    HearTalk(100);
    rt.settings.CountIdle = true;
    HearTalk(44);
    EXPECT_EQ(Said(), Lines{});
    HearTalk(1 + 45);
    EXPECT_EQ(Said(), Lines{"hmm"});
    EXPECT_EQ(session.idle.LastOwnChatTime, 0U);

    clock.Advance(5 * kMinute + 1);
    // Having just spoken holds the filler back, although 45 more lines are heard.
    session.idle.LastOwnChatTime = clock.Now();
    HearTalk(45);
    EXPECT_EQ(Said(), Lines{});
}

TEST_F(Idling, TheIdleMessageComesOnceAfterHoursInABusyChannel) {
    rt.settings.IdleMessage = "%idle% / %online% / %server% / %IDLE%";
    // Set so that the 51st tick falls one minute into the connection. By then 51 * 203 s = 10,353
    // s have passed, or 2 hours and 52 minutes, and the 199 ticks after it bring no second
    // message.
    rt.links[ConnectionKind::BattleNet].OnlineSince = clock.Now() + 51 * kHomeTick - kMinute;
    HearTalk(51);
    clock.Advance(50 * kHomeTick);
    EXPECT_EQ(Said(), Lines{});
    clock.Advance(200 * kHomeTick);
    EXPECT_EQ(Said(), Lines{"2 hours and 52 minutes / 1 minute / <not computed> / %IDLE%"});
}

TEST(FillIn, NeverTakesAValueForAVariable) {
    // "msg" becomes "name", which is not then replaced by "David".
    EXPECT_EQ(FillIn("<name#id> msg", {{"name", "David"}, {"id", "4321"}, {"msg", "name"}}), "<David#4321> name");
}

TEST_F(Idling, KeepsReturningHomeButStopsSayingSo) {
    rt.settings.StayHome = true;
    rt.settings.HomeChannel = "HOME";
    session.CurrentAdId = 7;
    session.connection.events.HomeRejoinPending = true;
    clock.Advance(kHomeTick);
    EXPECT_EQ(SentMessages(), (std::vector<Sent>{{0x15, "68XIRATS" + Dword(7) + Dword(clock.UnixTime())}}));
    EXPECT_FALSE(session.connection.events.HomeRejoinPending);

    session.connection.send.ChatReady = false;
    rt.bnet.CurrentChannel = "The Void";
    clock.Advance(kHomeTick);
    rt.bnet.CurrentChannel = "Elsewhere";
    // Eleven ticks bring ten joins, as the one spent in The Void brings none, and the notice stops
    // after eight.
    clock.Advance(10 * kHomeTick);
    EXPECT_EQ(SentMessages(), std::vector<Sent>(10, {0x0C, Dword(2) + Text("HOME")}));
    EXPECT_EQ(Printed(), Lines(8, "Returning to home channel..."));
}

TEST_F(Idling, ABubbleLastsThreeTicksAndComesBack) {
    rt.settings.ShowChatBubble = true;
    auto& rows = rt.lists.channel = {{.name = "Bob", .ping = 1}, {.name = "Bob", .ping = 2}};
    // A bubble starts at 3 and loses one each tick. The repeated call does not refresh the list,
    // so a round costs two refreshes, one to show and one to clear.
    for (int round = 1; round <= 2; ++round) {
        UpdateChannelUserKey(session, "Bob", 2);
        UpdateChannelUserKey(session, "Bob", 2);
        clock.Advance(2 * kHomeTick);
        EXPECT_EQ(rows[0].bubble, 0);
        EXPECT_EQ(rows[1].bubble, 1);
        clock.Advance(kHomeTick);
        EXPECT_EQ(rows[1].bubble, 0);
        EXPECT_EQ(display.channelList.refreshes, 2 * round);
    }
    // With dynamic pings the name alone picks the row, so a ping of 99 still finds the first Bob.
    rt.bnet.DynamicPings = true;
    UpdateChannelUserKey(session, "Bob", 99);
    EXPECT_EQ(rows[0].bubble, 3);
}

} // namespace
} // namespace qerl::test
