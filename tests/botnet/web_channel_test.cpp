/*
 * Checks the link between the channel and the WebChannel service, a BotNet user with the account
 * "discord". In one direction channel events are whispered to the service as lines of text; in the
 * other its whispers are typed into the channel, or run as orders if they come from the master.
 * The fixture logs on first, Link then brings in the service, and Told and Typed read what went
 * each way. Both empty their recorder, so a test sees just what happened since the last call.
 */
#include "app/botnet/accounts.h"
#include "app/botnet/web_channel.h"
#include "app/foundation/date_format.h"
#include "tests/botnet/botnet_world.h"

namespace qerl::test {
namespace {

using testing::MatchesRegex;

constexpr std::uint32_t kService = 20;

struct WebChannel : BotNetTest {
    WebChannel() {
        rt.settings.WebChannel = rt.settings.WebChannelChat = rt.bnet.InChat = true;
        rt.settings.WebChannelPassword = "pw";
        rt.settings.WebChannelMaster = "Key1";
        rt.bnet.UniqueName = "Tester";
        rt.bnet.CurrentChannel = "Op Lab";
        Join();
    }
    // The service is greeted as soon as it appears. The greeting and the "online" line are thrown
    // away here, so tests that are not about them start with empty recorders.
    void Link() {
        AddUser({.id = kService, .name = "Relay", .account = "discord"});
        Told();
        Printed();
    }
    /// The whispers that the service has had since the last call.
    Lines Told() {
        Lines lines;
        for (const Sent& sent : SentMessages()) {
            // A chat body is three numbers of four bytes, the text and one closing byte. The text
            // therefore starts at 12 and is 13 shorter than the body. The next line builds the
            // full message again from that text, which also checks distribution, kind and
            // receiver.
            lines.push_back(sent.body.substr(12, sent.body.size() - 13));
            EXPECT_EQ(sent, (Sent{0x0B, Chat(2, 0, kService, lines.back())}));
        }
        return lines;
    }
    Lines Whisper(std::string_view text, int kind = 0, std::uint32_t from = kService) {
        return Shown(kBncChat, Chat(2, kind, from, text));
    }
    Lines Typed(std::string_view text, int kind = 0, std::uint32_t from = kService) {
        Whisper(text, kind, from);
        return std::exchange(ports.typed, {});
    }
};

TEST_F(WebChannel, TheServiceIsToldOfTheChannelWhenItAppearsAndWhenItAsks) {
    // The users are listed out of order on purpose: they are reported by sort number, so "Op One"
    // comes before Bob. Flags and ping are written in hexadecimal, 47 as 2f and -1 as ffffffff,
    // and the control character in the name is replaced by an underscore.
    rt.lists.channel = {{.sortNumber = 2, .name = "Bob", .ping = -1, .statstring = "RATS 0"},
                        {.sortNumber = 1, .name = "Op\x1AOne", .flags = 0x12, .ping = 47, .statstring = "PX3W"}};
    const auto introduction =
        ElementsAre("chaton", MatchesRegex(R"(event 12 0 0 \w+ QerlBot QerlBot \(build 575\) WebChannel service\.)"),
                    MatchesRegex(R"(event 7 0 0 \w+ Tester Op Lab)"), MatchesRegex(R"(event 1 12 2f \w+ Op_One PX3W)"),
                    MatchesRegex(R"(event 1 0 ffffffff \w+ Bob RATS 0)"));
    // Without a service this event goes nowhere; it must not be kept and turn up before the
    // introduction. The second record for the same id is a mere change and must not cause a second
    // greeting.
    SendWebChannelEvent(session, {});
    AddUser({.id = kService, .name = "Relay", .account = "discord"});
    AddUser({.id = kService, .name = "Renamed", .account = "discord"});
    EXPECT_EQ(Printed(), Lines{"WebChannel service is now online."});
    EXPECT_THAT(Told(), introduction);
    EXPECT_THAT(Whisper("RESET"), IsEmpty());
    EXPECT_THAT(Told(), introduction);

    EXPECT_EQ(Shown(kBncUserLogoff, Dword(kService) + Byte(7)), Lines{"WebChannel service has went offline."});
    SendWebChannelEvent(session, {});
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(WebChannel, TheServiceIsGreetedAlsoWhenOurAccountComesLast) {
    // Our own record has no account yet, so the service gets nothing when it appears. The accepted
    // account logon has to make up for the greeting, or the service would not hear of the channel.
    AddUser({.id = 1, .name = "MyBot"});
    LogonBotNetAccount(session, "Me", "pw");
    SentMessages();
    AddUser({.id = kService, .name = "Relay", .account = "discord"});
    EXPECT_THAT(Told(), IsEmpty());
    Receive(kBncAccount, Dword(0) + Dword(1));
    EXPECT_THAT(Told(), testing::Contains("chaton"));
}

TEST_F(WebChannel, AnOlderServerEndsTheListWithoutAMarkAndTheServiceIsStillReported) {
    // Starts a fresh connection with version 3, where the first keep-alive closes the user list.
    // The service is greeted at once, but the line about it waits for that keep-alive.
    session.connection = {};
    LogOn(3);
    AddUser({.id = 1, .name = "MyBot", .account = "Me", .database = "main"});
    SentMessages();
    AddUser({.id = kService, .name = "Relay", .account = "discord"});
    EXPECT_THAT(Told(), testing::Contains("chaton"));
    EXPECT_THAT(Printed(), testing::Not(testing::Contains("WebChannel service is now online.")));
    EXPECT_EQ(Shown(kBncKeepAlive), Lines{"WebChannel service is now online."});
}

TEST_F(WebChannel, EventTimesAreMovedByWholeHoursAndNotWrapped) {
    Link();
    constexpr int kDay = 86'400;
    // Moves the clock to the next midnight plus 1800 seconds. A bias of -330 minutes counts as
    // five whole hours, so the time is 1800 - 18000 = -16200, written as ffffc0b8. It stays
    // negative and is not moved into the previous day.
    clock.Advance((kDay - LocalNow(rt) % kDay + 30 * 60) * 1000); // half past midnight
    rt.lasting.TimeZoneBias = -330;
    SendWebChannelEvent(session, {.eventId = kEventEmote, .name = "Bob", .text = "waves"});
    EXPECT_EQ(Told(), Lines{"event 17 0 0 ffffc0b8 Bob waves"});
}

TEST_F(WebChannel, TheFirstStatusStartsStreaming) {
    Link();
    // No text follows the channel name, so this is displayed like an ordinary whisper and starts
    // nothing. The next status has both parts and is accepted in spite of its capitals; the third
    // comes when streaming already runs and changes nothing, as the last status line shows.
    EXPECT_EQ(Whisper("status chaton #lab"), Lines{"(BotNet) <From: discord> status chaton #lab"});
    EXPECT_EQ(Whisper("Status ChatOff #lab our own room"),
              Lines{"Received confirmation from discord. Streaming has commenced for #lab (our own room)..."});
    EXPECT_THAT(Whisper("status chaton #other room"), IsEmpty());
    ShowWebChannelStatus(session);
    EXPECT_EQ(Printed(), (Lines{"WebChannel status:", "    # Logged on to Battle.net as Tester (Op Lab)",
                                "    # Logged on to BotNet as Me", "    # WebChannel service (discord) is online",
                                "    Web chat is enabled", "    WebChannel master set to: Key1",
                                "Battle.net activity is currently being streamed to #lab (our own room)."}));
}

TEST_F(WebChannel, WebLinesAreFormattedInOnePass) {
    Link();
    // The words name, id and msg are filled into the format. Filling them one after another would
    // also replace them inside the inserted parts, such as the "id" in David or the words in the
    // message. A user without a number leaves the # bare, and a line without a message types
    // nothing.
    const std::pair<std::string, Lines> cases[] = {
        {"chat 77 web_user\\_1#4321 hi there", {"say <web user_1#4321> hi there"}},
        {"chat 77 David#4321 my name id msg", {"say <David#4321> my name id msg"}},
        {"CHAT 77 a#1 hi", {"say <a#1> hi"}},
        {"chat 77 Anon hi", {"say <Anon#> hi"}},
        {"chat 77 Anon", {}},
    };
    for (const auto& [text, typed] : cases)
        EXPECT_EQ(Typed(text), typed);
    EXPECT_EQ(Typed("chat 77 Dave#1234 waves", 1), Lines{"emote <Dave#1234> waves"});
}

TEST_F(WebChannel, OnlyTheMasterTalkingThroughTheServiceGivesOrders) {
    // With the format reduced to the message, an order that is refused shows up as plain "say"
    // text, clearly apart from the "raw" line of one that is run.
    rt.settings.WebChannelChatFormat = "msg";
    const std::string order = "chat Key1 Boss#1234 ~/ban Bob";
    EXPECT_THAT(Typed(order, 0, 0), IsEmpty()); // no service is there, and its id is 0
    Link();
    EXPECT_EQ(Typed(order), Lines{"raw /ban Bob"});
    EXPECT_EQ(Typed(order, 1), Lines{"emote ~/ban Bob"});
    // The key must match in case and in its own place; a user who merely calls himself Key1 gains
    // nothing. A web line that starts with a slash, also behind spaces, is not typed at all,
    // because the channel would take it as a command.
    EXPECT_EQ(Typed("chat key1 Key1 ~/ban Bob"), Lines{"say ~/ban Bob"});
    EXPECT_THAT(Typed(order, 0, 21), IsEmpty());
    EXPECT_THAT(Typed("chat Key1 Boss#1234 /ban Bob"), IsEmpty());
    EXPECT_THAT(Typed("chat 77 Eve#1234   /ban Bob"), IsEmpty());
    // An empty master must not match the empty key between the two spaces, or everybody could give
    // orders.
    rt.settings.WebChannelMaster.clear();
    EXPECT_EQ(Typed("chat  Eve#1234 ~/ban Bob"), Lines{"say ~/ban Bob"});
    rt.settings.WebChannelChat = false;
    EXPECT_THAT(Typed("chat 77 Eve#1234 hi"), IsEmpty());
}

TEST_F(WebChannel, ABusyQueueDropsWebLinesAndSaysSoOnce) {
    Link();
    // Two waiting lines are the limit. The first refusal sends a notice and the second is silent;
    // the line accepted at 1 ends that spell, so the last refusal is announced again. That gives
    // two notices for three dropped lines.
    for (const int queued : {2, 2, 1, 2}) {
        ports.queued = queued;
        EXPECT_EQ(Typed("chat 77 Dave#1234 hi").size(), queued < 2 ? 1U : 0U);
    }
    const auto notice = MatchesRegex(R"(event 13 0 0 \w+ QerlBot You are doing that too much \(Dave\)!)");
    EXPECT_THAT(Told(), ElementsAre(notice, notice));
}

} // namespace
} // namespace qerl::test
