#include "tests/bncs/events_world.h"

#include "app/foundation/core_encryption.h"

namespace qerl::test {
namespace {

struct TalkEvents : EventsWorld {
    TalkEvents() { List({"Me", "Alice", "Bob"}); }
};

TEST_F(TalkEvents, AnUnlistedSpeakerGetsRedBrackets) {
    Receive(kEventTalk, "Alice", "hi");
    Receive(kEventTalk, "Eve", "hi");
    Receive(kEventEmote, "Alice", "waves");
    Receive(kEventEmote, "Eve", "waves");
    EXPECT_THAT(
        PrintedSegments(),
        ElementsAre(Segments{{kNearWhite, "<"}, {kOtherNameColor, "Alice"}, {kNearWhite, "> "}, {kNearWhite, "hi"}},
                    Segments{{kRed, "<"}, {kOtherNameColor, "Eve"}, {kRed, "> "}, {kNearWhite, "hi"}},
                    Segments{{kNearWhite, "<"}, {kOtherNameColor, "Alice waves"}, {kNearWhite, ">"}},
                    Segments{{kRed, "<"}, {kOtherNameColor, "Eve waves"}, {kRed, ">"}}));
}

TEST_F(TalkEvents, EncodedLinesAreTaggedAndOthersShownAsTheyAre) {
    rt.settings.ShowUndecodedChat = true;
    const std::pair<std::string, std::string> cases[] = {
        {"\xA3"
         "6869",
         "(Hex) hi"},
        {"\xE6"
         "aGk=",
         "(Base64) hi (aGk=)"},
        {"\xA5uv", "(Rot13) hi (uv)"},
        {"\xA5"
         "123",
         "\xA5"
         "123"},
        {"\xA3", "\xA3"},
        {"caf\xC3\xA9", "caf\xE9"},
    };
    for (const auto& [line, shown] : cases)
        EXPECT_THAT(Shown(kEventTalk, "Bob", line), ElementsAre("<Bob> " + shown));
    EXPECT_EQ(ports.relayed.front().text, cases[0].first);
    EXPECT_EQ(ports.relayed.back().text, "caf\xE9");
}

TEST_F(TalkEvents, MiragechatIsNotTakenForUTF8) {
    Receive(kEventTalk, "Bob", "\xB8\xC3\xA9");
    EXPECT_EQ(ports.relayed.at(0).text, "\xB8\xC3\xA9");
}

TEST_F(TalkEvents, FlashForAKeywordOrWhenTwoAreAlone) {
    rt.settings.NotifyKeywords = "help";
    Receive(kEventTalk, "Bob", "hello");
    EXPECT_EQ(display.flashes, 0);
    Receive(kEventTalk, "Bob", "\xA5uryc");
    EXPECT_EQ(display.flashes, 1);
    clock.Advance(11'000);
    Receive(kEventLeave, "Alice");
    Receive(kEventEmote, "Bob", "waves");
    EXPECT_EQ(display.flashes, 2);
}

TEST_F(TalkEvents, OnlyAUsersWhisperFlashesAndCanBeAnswered) {
    EXPECT_THAT(Shown(kEventWhisperReceived, "#Notice", "hi"), ElementsAre("<From: #Notice> hi"));
    EXPECT_THAT(Shown(kEventWhisperReceived, "Me", "[Check]"), IsEmpty());
    EXPECT_EQ(state.LastWhisperFrom, "");
    Receive(kEventWhisperReceived, "Bob", "Your friend Bob has entered Battle.net.");
    EXPECT_EQ(display.flashes, 0);

    rt.lasting.ProductIndex = kD2DV;
    EXPECT_THAT(Shown(kEventWhisperReceived, "Hero*a b", "psst"), ElementsAre("<From: a b> psst"));
    EXPECT_EQ(state.LastWhisperFrom, "*a b");
    EXPECT_EQ(display.flashes, 1);
}

TEST_F(TalkEvents, TheEchoOfAWhisperReportsAPing) {
    EXPECT_THAT(Shown(kEventWhisperSent, "Me", "[Check]"), IsEmpty());
    EXPECT_THAT(Shown(kEventWhisperSent, "Bob", "[Ping]", 0, 120),
                ElementsAre("<To: Bob> [Ping]", "Bob has a ping time of 120ms and flags 0."));
    EXPECT_THAT(Shown(kEventWhisperSent, "Bob", "[Ping]", 0x1A).at(1), testing::HasSubstr("flags 1A ("));
    EXPECT_EQ(state.LastWhisperTarget, "Bob");
}

TEST_F(TalkEvents, AnEncipheredWhisperThatFollowsItsKeyIsDeciphered) {
    HandleEncryptionCommand(core, "makekey pact", "Bob");
    const std::string key = HandleEncryptionCommand(core, "sendkey pact", "Bob").outgoing;
    const std::string secret = '\xBB' + HandleEncryptionCommand(core, "des at dawn", "Bob").outgoing;
    HandleEncryptionCommand(core, "delkey pact", "Bob");
    // Only a key delivery follows the mark with 0xB9, so the lines below show that the mark alone is enough.
    ASSERT_EQ(key[1], '\xB9');
    ASSERT_NE(secret[1], '\xB9');

    EXPECT_THAT(Shown(kEventWhisperReceived, "Stranger", key), ElementsAre("<From: Stranger> " + key));
    EXPECT_THAT(Shown(kEventWhisperReceived, "Bob", secret), ElementsAre("<From: Bob> (Key not loaded)"));
    EXPECT_THAT(Shown(kEventWhisperReceived, "Bob", key), ElementsAre("<From: Bob> (DES key \"pact\" received)"));
    EXPECT_THAT(Shown(kEventWhisperReceived, "Bob", secret), ElementsAre("<From: Bob> (DES) at dawn"));
    EXPECT_THAT(Shown(kEventWhisperSent, "Bob", secret), ElementsAre("<To: Bob> (DES) at dawn"));
    EXPECT_THAT(Shown(kEventTalk, "Bob", secret), ElementsAre("<Bob> (DES) at dawn"));
}

} // namespace
} // namespace qerl::test
