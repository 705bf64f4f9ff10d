#include "app/foundation/core_encryption.h"
#include "tests/support/cipher_line.h"
#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using namespace core;
using testing::Contains;

const std::string kKeyText = "twenty-one key bytes!";
/// "meet at the inn" under that key, computed with OpenSSL's DES.
const std::string kDesBytes = Hex("e17823b22aa0c4cdde0278e89b6b704b541528b031dd423a294c69c84e");

struct ChatEncryption : testing::Test, FakeMachine {
    EncryptionAnswer Run(const std::string& command) { return HandleEncryptionCommand(core, command, "Me"); }
    std::string Reply(const std::string& command) { return Run(command).lines.at(0); }
    DecryptedMessage Receive(const std::string& line) { return DecryptMessage(core, line, "Friend"); }
    DecryptedMessage Deliver(std::string keyText, const std::string& name, const std::string& sender = "Friend") {
        keyText.resize(21);
        return DecryptMessage(core, CipherLine("\xE4" + keyText + name), sender);
    }
    void Restart() { core.AttachPlatform(&clock, &random); }
};

TEST_F(ChatEncryption, SendsWhatOtherClientsExpect) {
    Run("randomize " + kKeyText + " and what does not count");
    const EncryptionAnswer made = Run("MakeKey Inn");
    EXPECT_EQ(made.kind, EncryptionReply::Success);
    EXPECT_EQ(made.lines, Lines{"Created and transmitted DES key \"Inn\"."});
    EXPECT_EQ(made.outgoing, CipherLine("\xE4" + kKeyText + "Inn"));
    EXPECT_EQ(Run("sendkey i*").outgoing, made.outgoing);
    EXPECT_EQ(kCipherMark + Run("des meet at the inn").outgoing, CipherLine(kDesBytes));
    for (const std::string text : {"a", "ab", "abc"})
        EXPECT_EQ(kCipherMark + Run("encrypt " + text).outgoing, CipherLine("\xE0" + text));
}

TEST_F(ChatEncryption, ADeliveredKeyBecomesCurrentAndOpensMessages) {
    EXPECT_EQ(Receive(CipherLine(kDesBytes)).kind, "Key not loaded");

    const DecryptedMessage delivery = Deliver(kKeyText, "Inn");
    EXPECT_EQ(std::tie(delivery.flags, delivery.kind, delivery.text), std::tuple(kKeyDelivered, "Inn", kKeyText));
    const DecryptedMessage message = Receive(CipherLine(kDesBytes + "spare"));
    EXPECT_EQ(std::tie(message.flags, message.kind, message.text),
              std::tuple(kDesLayer | kTextDelivered, "DES", "meet at the inn"));
    EXPECT_EQ(Receive(CipherLine(kDesBytes.substr(0, kDesBytes.size() - 1))).flags, kDesLayer | kKeyNotLoaded);

    Deliver(kKeyText, "Renamed", "Other");
    EXPECT_EQ(Reply("key"), "Current DES key is: Renamed.");
    EXPECT_EQ(Run("listkeys").lines, (Lines{"Available DES keys:", "Renamed (From: Other)"}));
}

TEST_F(ChatEncryption, AKeyMadeWithoutRandomizeIsRandomAndCarriesAnyLength) {
    const std::string delivery = Run("makekey " + std::string(3000, 'n')).outgoing;
    const std::string text(5000, 't');
    const std::string line = kCipherMark + Run("des " + text).outgoing;
    Restart();

    const DecryptedMessage key = Receive(delivery);
    EXPECT_EQ(key.kind, std::string(101, 'n'));
    EXPECT_EQ(key.text.size(), 21U);
    EXPECT_EQ(Receive(line).text, text);
    EXPECT_NE(Receive(Run("makekey second").outgoing).text, key.text);
}

TEST_F(ChatEncryption, ReportsWhatIsWrongWithALine) {
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"hello", 0},
        {"\xBBhello", 0},
        {"\xBB", kMalformed},
        {CipherLine("\xE0xy") + "\x80", kMalformed},
        {CipherLine("\xDFx"), kNoLayer},
        {CipherLine("\xE1xyz"), kDesLayer | kMalformed},
        {CipherLine("\xE1wxyz"), kDesLayer | kKeyNotLoaded},
        {CipherLine("\xE2x"), kRsaLayer | kKeyNotLoaded},
        {CipherLine("\xE3x"), kUnknownLayer},
        {CipherLine("\xE8x"), kUnknownLayer},
        {CipherLine("\xE4" + kKeyText.substr(1)), kKeyDelivered | kMalformed},
    };
    for (const auto& [line, flags] : cases) {
        EXPECT_EQ(Receive(line).flags, flags) << testing::PrintToString(line);
        EXPECT_EQ(Receive(line).text, "");
    }
}

TEST_F(ChatEncryption, CommandsAnswerWhenThereIsNothingToWorkOn) {
    Deliver(kKeyText, "");
    EXPECT_EQ(Reply("setkey *"), "Selected DES key \"Me\".");
    EXPECT_EQ(Reply("delkey *"), "Deleted DES key \"\".");

    const Lines noKey{"No DES key is currently loaded."};
    const Lines noMatch{"No matching DES key is loaded."};
    const std::tuple<const char*, bool, Lines> cases[] = {
        {"key", true, noKey},         {"des hi", false, noKey},    {"setkey x", true, noMatch},
        {"sendkey *", true, noMatch}, {"delkey *", true, noMatch}, {"makekey ", true, {}},
        {"makekey", false, {}},       {"key x", false, {}},
    };
    for (const auto& [command, taken, lines] : cases) {
        const EncryptionAnswer answer = Run(command);
        EXPECT_EQ(std::tie(answer.taken, answer.lines, answer.outgoing), std::tuple(taken, lines, "")) << command;
        EXPECT_EQ(answer.kind, lines.empty() ? EncryptionReply::None : EncryptionReply::Failure) << command;
    }
}

TEST_F(ChatEncryption, KeysAreChosenByPattern) {
    std::string manyStars;
    for (int i = 0; i < 50; ++i)
        manyStars += "*a";
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"Clan", "cL?n", true}, {"Clan", "clan?", false}, {"Clan", "cla", false},
        {"Clan", "**n*", true}, {"abcabd", "*ab?", true}, {"why?", "*?", true},
        {"why", "*?", false},   {"A*", "a\\*", true},     {"Ab", "a\\*", false},
        {"a", "\\a", true},     {"A", "\\a", false},      {std::string(100, 'a'), manyStars + "b", false},
    };
    for (const auto& [name, pattern, matches] : cases) {
        Deliver(kKeyText, name);
        EXPECT_EQ(Run("setkey " + pattern).kind == EncryptionReply::Success, matches) << name << " " << pattern;
    }
}

TEST_F(ChatEncryption, AStrangerCannotForgeLinesOrFloodOutOtherKeys) {
    Receive(Run("makekey Mine").outgoing);
    Deliver(kKeyText, "Inn\r\n\x19x");
    for (int i = 0; i < 1000; ++i)
        Deliver(std::to_string(i), std::string(500, 'n'), "Flooder");
    EXPECT_THAT(Run("listkeys").lines, Contains("Inn...x (From: Friend)"));

    for (int i = 0; i < 1000; ++i)
        Deliver(std::to_string(i), "n", "Bot" + std::to_string(i));
    const Lines listing = Run("listkeys").lines;
    EXPECT_EQ(listing.size(), 1 + 1 + 256U);
    EXPECT_THAT(listing, Contains("Mine (From: Friend)"));
}

} // namespace
} // namespace qerl::test
