/*
 * Checks the chat encodings and the encrypted lines, from the text typed to the text shown. A line
 * is encoded, sent, fed back as talk from Bob and decoded; other tests pin the exact bytes, the
 * size limit and the refusal of malformed lines. Key commands change state that later calls in the
 * same test rely on, so their order matters.
 */
#include "app/bncs/chat/ciphers.h"
#include "app/bncs/chat/encodings.h"
#include "app/bncs/chat/send_chat.h"
#include "app/bncs/dispatcher.h"
#include "app/foundation/core_encryption.h"
#include "tests/support/bncs_world.h"
#include "tests/support/chat_lines.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using namespace bncs;

constexpr std::pair<Encoding, std::string_view> kTags[] = {
    {Encoding::Hex, "Hex"},         {Encoding::Dmencrypt, "Dmencrypt"},
    {Encoding::Base64, "Base64"},   {Encoding::Invigchat, "Invigchat"},
    {Encoding::Reverse, "Reverse"}, {Encoding::Miragechat, "Miragechat"},
    {Encoding::Rot13, "Rot13"},     {Encoding::Rot47, "Rot47"},
};

struct Encodings : testing::Test, BncsWorld {
    Encodings() {
        EnterChat();
        rt.bnet.OwnUserFlags = kUserSpeaker;
        rt.settings.DisableShortvisitProtect = true;
    }

    /// Sends the line, has Bob say what went out, and returns both as they were printed.
    Lines SayAndHear(const std::string& line) {
        // `SendChat` prints the bot's own echo, and the first line sent then returns as a talk
        // event, so `Printed` holds the sender's view followed by the receiver's. If nothing was
        // sent, `at(0)` throws.
        SendChat(session, line);
        const std::string header =
            Dword(kEventTalk) + std::string(12, '\0') + Dword(kUnusedField) + Dword(kUnusedField);
        HandleBNCSMessage(session, BncsMessage(0x0F, header + Text("Bob") + Text(ChatLinesOf(SentMessages()).at(0))));
        return Printed();
    }

    // Runs the command, including its effect on the stored keys, but sends nothing. For `des` and
    // `encrypt` the caller puts \xBB in front.
    std::string Outgoing(std::string_view command) { return HandleEncryptionCommand(core, command, "Me").outgoing; }
};

TEST_F(Encodings, EachRoundTripsThroughSenderAndReceiver) {
    for (const auto& [encoding, tag] : kTags)
        for (const char* text : {"Hello, World 42!", "odd", "Fish & chips, 10 kg"})
            EXPECT_EQ(SayAndHear(EncodeChatLine(rt, encoding, text)),
                      (Lines{fmt::format("<Me> ({}) {}", tag, text), fmt::format("<Bob> ({}) {}", tag, text)}));

    Outgoing("makekey ours");
    EXPECT_EQ(SayAndHear("\xBB" + Outgoing("des a secret")), (Lines{"<Me> (DES) a secret", "<Bob> (DES) a secret"}));
    EXPECT_EQ(SayAndHear("\xBB" + Outgoing("encrypt open")),
              (Lines{"<Me> (Encrypted) open", "<Bob> (Encrypted) open"}));
}

TEST_F(Encodings, AFullLineFitsAChatMessageAndLosesNothing) {
    for (const auto& [encoding, tag] : kTags) {
        // Fills the capacity exactly; the different first letter would betray a lost start or a
        // wrong order.
        const std::string text = "a" + std::string(EncodingCapacity(encoding) - 1, 'b');
        const std::string line = EncodeChatLine(rt, encoding, text);
        EXPECT_LE(line.size(), 223U) << tag;
        EXPECT_EQ(DecodeChatLine(rt, line, "Bob").value().text, text) << tag;
    }
}

TEST_F(Encodings, TheyWriteWhatOtherClientsExpect) {
    random.fixed = 0; // every Dmencrypt key is 1, and there is no padding
    // An octal escape stops after three digits, so "\2434869" is the tag byte and then 4869, where
    // a hex escape would swallow the digits. Reverse turns the letters round but leaves capitals
    // and punctuation in their places. Rot47 wraps within the 94 printable characters: i is 105,
    // and 105 + 47 - 94 = 58, a colon.
    const std::tuple<Encoding, std::string, std::string> cases[] = {
        {Encoding::Hex, "Hi", "\2434869"},
        {Encoding::Base64, "Hi", "\346SGk="},
        {Encoding::Dmencrypt, "Hi\xE9", Hex("a4 43 65 88 65 a7 65 6e")},
        {Encoding::Invigchat, "Hi", Hex("95 95 9c 97 96 95 9a")},
        {Encoding::Invigchat, "\t", Hex("95 95 95 9e 95 99 9a")},
        {Encoding::Invigchat, "H", Hex("95 95 9c 97 95 99 9a")},
        {Encoding::Reverse, "Hello, World!", "\267Dlrow, Olleh!"},
        {Encoding::Reverse, "ab cd", "\267dc ba"},
        {Encoding::Reverse, "Ab", "\267Ba"},
        {Encoding::Miragechat, "AZ az09!", Hex("b8 be d7 20 d8 f1 f2 fb 21")},
        {Encoding::Rot13, "Hello 123", "\245Uryyb 123"},
        {Encoding::Rot47, "Hi O~", "\246w: ~O"},
    };
    for (const auto& [encoding, text, line] : cases)
        EXPECT_EQ(EncodeChatLine(rt, encoding, text), line) << text;
    EXPECT_EQ(DecodeInvigchat(EncodeInvigchat("a-")), "a");
    EXPECT_EQ(EncodeDmencrypt(random, std::string(150, 'x')).size(), 221U);
}

TEST_F(Encodings, ALineThatDoesNotDecodeIsLeftAlone) {
    for (const auto& [encoding, tag] : kTags)
        EXPECT_FALSE(DecodeChatLine(rt, std::string(1, static_cast<char>(encoding)), "Bob")) << tag;
    // Rot13 leaves digits alone, so \245123 holds nothing to decode and stays as it is.
    for (const std::string& line :
         {""s, "plain"s, "\243zz"s, "\346!"s, "\245123"s, "\267a\001b"s, "\270abc"s, "\273text"s, "\273"s,
          Hex("a4 42 65 88"), Hex("a4 20"), Hex("a4 41 20 88"), Hex("95 9e 9e 9e"), Hex("95 95 41 95")})
        EXPECT_FALSE(DecodeChatLine(rt, line, "Bob")) << line;
}

TEST_F(Encodings, DecodedTextCannotForgeALine) {
    for (const auto& [encoding, tag] : kTags)
        EXPECT_EQ(DecodeChatLine(rt, EncodeChatLine(rt, encoding, "a\r\nb"), "Bob").value().text, "a..b") << tag;
    // A lone P after the coded part is dropped. With a space and more text behind it, it is kept
    // as what follows, and the line break becomes a dot.
    EXPECT_EQ(DecodeChatLine(rt, Hex("a4 41 65 88 50") + " x\n", "Bob").value().following, "P x.");
    EXPECT_EQ(DecodeChatLine(rt, Hex("a4 41 65 88 50"), "Bob").value().following, "");
}

TEST_F(Encodings, KeysAreAnnouncedOnlyWhenTheyArriveWhole) {
    // The message is encrypted before the key is deleted, so that only Bob's delivery can make it
    // readable again.
    const std::string delivery = Outgoing("makekey ours");
    const std::string message = "\xBB" + Outgoing("des hello");
    Outgoing("delkey ours");
    // The first 17 characters of a delivery must load nothing, which the next line proves by still
    // finding no key.
    EXPECT_FALSE(DecryptChatMessage(rt, delivery.substr(0, 17), "Bob"));
    EXPECT_EQ(DecryptChatMessage(rt, message, "Bob").value().tag, "Key not loaded");

    const DecodedChat notice = DecryptChatMessage(rt, delivery, "Bob").value();
    EXPECT_EQ(notice.tag, "DES key \"ours\" received");
    EXPECT_EQ(notice.text, "");
    EXPECT_EQ(DecryptChatMessage(rt, delivery, "Me").value().tag, "Encrypted DES key \"ours\"");
    EXPECT_EQ(DecryptChatMessage(rt, message, "Bob").value().text, "hello");
}

} // namespace
} // namespace qerl::test
