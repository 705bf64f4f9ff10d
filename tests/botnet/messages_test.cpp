/*
 * Feeds raw BotNet messages to the bot and checks the lines it prints, then checks the chat and
 * commands it sends itself. A message body is put together from numbers and texts, Shown delivers
 * it, and the returned lines are compared with the expected ones. What the bot would send back,
 * type into the channel or flash is read from recorders in the shared fixture, so a test can also
 * prove that nothing happened. The logon and the two known users come first, because lines name a
 * sender by its user record.
 */
#include "app/botnet/bot_commands.h"
#include "tests/botnet/botnet_world.h"

namespace qerl::test {
namespace {

// User 12 has no account and is therefore shown as *Bob%12. User 13 has the account Discord, which
// makes it the WebChannel service: its lines are shown under the web user they quote, and the
// sender rules below treat it differently.
struct BotNetMessages : BotNetTest {
    BotNetMessages() {
        Join();
        AddUser({.id = 12, .name = "Bob"});
        AddUser({.id = 13, .name = "Relay", .account = "Discord"});
    }
};

TEST_F(BotNetMessages, WhatIsOnlyShown) {
    // In shown text a tab becomes four spaces and a line break becomes a dot, so "say\thi\n" ends
    // as "say    hi." and "Op\nLab" as "Op.Lab". The ban list accepts a stray byte after its last
    // whole address, while a leading zero address gives the "No BotNet bans" line even though an
    // address follows it. Setting 5 has no wording and is shown as its number.
    const std::tuple<int, std::string, Lines> cases[] = {
        {0x00, "", {}},
        {0x04,
         Dword(12) + Dword(2) + Text("Alice") + Text("say\thi\n"),
         {"Received BotNet command from *Bob%12 (forwarded by Alice) targeted at you: say    hi."}},
        {0x04, Dword(0) + Dword(9) + Text("") + Text("/ban x"), {"Received BotNet command targeted at 9: /ban x"}},
        {0x05, Text("Op\nLab"), {"BotNet indicated cycle for channel: Op.Lab."}},
        {0x08,
         Dword(-1) + Byte(11) + Word(300) + Word(12),
         {"Protocol violation:\r\nError code = -1\r\nID = 11 (BNC_0B)\r\nLength = 300 (0x012C)\r\n"
          "Exception at 12 (0x000C)"}},
        {0x09, Dword(7), {"BotNet communication protocol set to 7."}},
        {0x0C, Dword(0) + Dword(1), {}},
        {0x0C, Dword(1) + Dword(0), {"Failed to ban."}},
        {0x0C,
         Dword(2) + Dword(12) + Dword(kEastServer) + Text("main"),
         {"*Bob%12 is connected from 127.0.0.10 on database main."}},
        {0x0C, Dword(3) + Dword(kEastServer) + Dword(kOtherServer) + "x", {"BotNet bans: 127.0.0.10, 127.0.0.11"}},
        {0x0C, Dword(3) + Dword(0) + Dword(kEastServer), {"No BotNet bans on record."}},
        {0x0C, Dword(8), {}},
        {0x0D, Dword(3) + Byte(1) + Byte(3), {"Command was successful."}},
        {0x10,
         Hex("00 00 02 05 01"),
         {"Chat control options acknowledged by BotNet server:",
          "Setting for broadcast: allowing all chat to be received.", "Setting for database: refusing all chat.",
          "Setting for whisper: 5.", "Refusing whispers from other databases."}},
    };
    for (const auto& [id, body, lines] : cases)
        EXPECT_EQ(Shown(id, body), lines) << id;
    // Checked once after the whole table: none of these messages may cause a reply or a typed
    // line, not even the received "/ban x", which is displayed but not run.
    EXPECT_THAT(SentMessages(), IsEmpty());
    EXPECT_THAT(ports.typed, IsEmpty());
}

TEST_F(BotNetMessages, WhatIsNotUnderstoodIsReported) {
    // These bodies can be read but hold a value that has no meaning to the bot, for example
    // distribution 3 or kind 2 in a chat message. They give the "Unrecognized" line, unlike the
    // bodies below that end too early.
    const Sent strange[] = {
        {0x03, Dword(1) + Dword(3)},
        {0x03, Dword(4)},
        {0x06, Record({})},
        {0x0B, Chat(3, 0, 12, "x")},
        {0x0B, Chat(1, 2, 12, "x")},
        {0x0C, Dword(9)},
        {0x0D, Dword(3) + Hex("01 00")},
        {0x0E, ""},
        {0x10, Byte(1)},
    };
    for (const auto& [id, body] : strange)
        EXPECT_THAT(Shown(id, body), ElementsAre(StartsWith("Unrecognized BotNet message data for BNC_"))) << id;
    // Two zero bytes are too short for these messages. For 0x10 the first byte is judged before
    // the rest is read: a single 1 above is unrecognized, whereas a 0 here is accepted and the
    // message then ends too soon.
    for (const int id : {0x01, 0x02, 0x03, 0x04, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x10})
        EXPECT_THAT(Shown(id, Word(0)), ElementsAre(StartsWith("Error processing BNC_"))) << id;
    EXPECT_THAT(Shown(0x11), ElementsAre(StartsWith("Unrecognized BotNet message BNC_0011")));
    // Bad input is reported and skipped; the connection must survive the whole series.
    EXPECT_TRUE(server.IsOpen());
}

TEST_F(BotNetMessages, ReceivedChat) {
    // Chat takes distribution, kind, sender and text. Kind 1 puts the text inside the angle
    // brackets. A line from the service is split into user and text only if its first word has the
    // form name#number, so "see #lobby" stays under Discord. In that name an underscore stands for
    // a space and an escaped one for itself: "web_user\_1" becomes "web user_1". The same form
    // sent by Bob is left alone.
    const std::pair<std::string, std::string> cases[] = {
        {Chat(0, 0, 12, "caf\xC3\xA9\n"), "(BotNet*) <*Bob%12> caf\xE9."},
        {Chat(1, 1, 12, "waves"), "(BotNet) <*Bob%12 waves>"},
        {Chat(1, 0, 12, "Boss#1234 hi"), "(BotNet) <*Bob%12> Boss#1234 hi"},
        {Chat(1, 0, 13, "web_user\\_1#4321 hi there"), "(BotNet) <*web user_1#4321> hi there"},
        {Chat(1, 1, 13, "Dave#4321 waves"), "(BotNet) <*Dave#4321 waves>"},
        {Chat(1, 0, 13, "see #lobby"), "(BotNet) <Discord> see #lobby"},
        {Chat(1, 0, 13, "welcome to #lobby"), "(BotNet) <Discord> welcome to #lobby"},
        {Chat(2, 1, 12, "nods"), "(BotNet) <From: *Bob%12 nods>"},
        {Chat(2, 0, 13, "reset"), "(BotNet) <From: Discord> reset"},
    };
    for (const auto& [body, line] : cases)
        EXPECT_EQ(Shown(kBncChat, body), Lines{line});
    EXPECT_EQ(session.connection.LastBotNetSender, 12U); // never the WebChannel service
    // The table has two whispers, one from Bob and one from the service. One flash in total shows
    // that the service's whisper does not ask for attention.
    EXPECT_EQ(display.flashes, 1);
}

TEST_F(BotNetMessages, ChatOfAnotherKindIsReportedButStillFlashesAndReachesTheRelay) {
    // The relay is switched on in full and the line holds both the master key and the keyword, so
    // whatever stays away in a row is held back by its distribution, sender or kind.
    rt.settings.WebChannel = rt.settings.WebChannelChat = rt.bnet.InChat = true;
    rt.settings.WebChannelMaster = "Key1";
    rt.settings.NotifyKeywords = "Boss";
    const std::string line = "chat Key1 Boss#1234 ~hi";
    const struct {
        int distribution;
        std::uint32_t sender;
        Lines typed;
        bool flashes;
        std::uint32_t lastSender;
    } cases[] = {
        {2, 12, {}, true, 12},
        {2, 13, {"say <Boss#1234> ~hi"}, false, 0}, // the master gives orders only by talking
        {1, 12, {}, true, 0},
        {0, 12, {}, true, 0},
    };
    // The last sender is set back to 0 before each row, so a 0 afterwards means that this row left
    // it alone; only Bob's whisper sets it. His two other lines flash because they contain the
    // keyword "Boss", while the service's line does not flash despite the keyword.
    for (const auto& [distribution, sender, typed, flashes, lastSender] : cases) {
        clock.Advance(60'000);
        session.connection.LastBotNetSender = 0;
        const int flashesBefore = display.flashes;
        EXPECT_THAT(Shown(kBncChat, Chat(distribution, 7, sender, line)),
                    ElementsAre(StartsWith("Unrecognized BotNet message data for BNC_000B")));
        // Taking the typed lines out with exchange empties the recorder, which keeps one row's
        // output from being counted in the next.
        EXPECT_EQ(std::exchange(ports.typed, {}), typed) << distribution << sender;
        EXPECT_EQ(display.flashes - flashesBefore, flashes ? 1 : 0) << distribution << sender;
        EXPECT_EQ(session.connection.LastBotNetSender, lastSender) << distribution << sender;
    }
}

TEST_F(BotNetMessages, SentChatIsEchoed) {
    SendBotNetChat(session, Distribution::Broadcast, true, "waves");
    SendBotNetChat(session, Distribution::Whisper, true, "nods", {12, "Bob", ""});
    // The echo is compared with its colours. A broadcast is marked with a star after BotNet, and
    // an emote in a whisper gets a star before its text, since the name in the brackets is the
    // receiver's and not the speaker's.
    EXPECT_EQ(PrintedSegments(), (std::vector<Segments>{{{kLightBlue, "(BotNet*)"}, {kOwnNameColor, " <Me waves>"}},
                                                        {{kLightBlue, "(BotNet)"},
                                                         {kLightGrey, " <To: "},
                                                         {kOtherNameColor, "*Bob%12"},
                                                         {kLightGrey, "> "},
                                                         {kNearWhite, "*"},
                                                         {kLightGrey, "nods"}}}));
    EXPECT_EQ(SentMessages(), (Messages{{0x0B, Chat(0, 1, 0, "waves")}, {0x0B, Chat(2, 1, 12, "nods")}}));
}

TEST_F(BotNetMessages, NothingIsSentToNobody) {
    // The first two calls run while logged on but have no receiver, so its id is 0 and the refusal
    // is printed. After the logoff the calls are dropped without a line, which is why just two
    // lines are expected. "(2:0:hi:0)" reads as distribution 2, kind 0, the text and receiver 0.
    SendBotNetChat(session, Distribution::Whisper, false, "hi");
    SendBotNetCommand(session, CommandAudience::OneBot, "Me", "hi");
    rt.botnet.BotNetLoggedOn = false;
    SendBotNetChat(session, Distribution::Database, false, "hi");
    SendBotNetCommand(session, CommandAudience::Database, "Me", "hi");
    EXPECT_EQ(Printed(), (Lines{"Did not send (2:0:hi:0)", "Did not send command (8:hi:0)"}));
    EXPECT_THAT(SentMessages(), IsEmpty());
}

} // namespace
} // namespace qerl::test
