/*
 * Pins down the conversions that the protocols rest on: byte order, hex and addresses, reading of
 * packets, character sets, splitting of text and the forms of user names. Nearly all are plain
 * calls with fixed input. The name test alone needs a World, because its result depends on the
 * product and on what the server does.
 */
#include "app/foundation/bytes.h"
#include "app/foundation/files.h"
#include "app/foundation/packet_reader.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"
#include "app/foundation/utf8.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

TEST(Bytes, IntegersAreLittleEndianAndCodesBackwards) {
    EXPECT_EQ(MakeDWORD(0xFF000102), "\x02\x01\x00\xFF"s);
    // Missing high bytes count as zero.
    EXPECT_EQ(GetDWORD("\x02\xFF"), 0xFF02U);
    // The first letter lands in the highest byte, so MakeDWORD would put "STAR" on the wire as
    // "RATS".
    EXPECT_EQ(PackCode("STAR"), 0x53544152U);
    // The lowest byte is the first part: C0 is 192, A8 is 168, then 0 and 1.
    EXPECT_EQ(IPToString(0x0100A8C0), "192.168.0.1");
    EXPECT_EQ(StringToIP("192.168.0.1"), 0x0100A8C0U);
    for (const char* bad : {"1.2.3", "1.2.3.4.5", "1.2.3.256", "1..3.4", "a.b.c.d"})
        EXPECT_EQ(StringToIP(bad), 0xFFFFFFFF) << bad;
}

TEST(Bytes, DottedNumbersAreFourPartsOf0To255) {
    for (const char* address : {"0.0.0.0", "255.255.255.255", "10.01.2.3"})
        EXPECT_TRUE(IsDottedNumber(address)) << address;
    // The twenty-digit part must be refused rather than wrap round to a small number.
    for (const char* text : {"1.2.3.256", "999.1.1.1", "1.2.3.99999999999999999999", "1.2.3", "1.2.3.4.5", "1.2.3.4.x",
                             "1..3.4", "1.2.3.-4", "1.2.3.+4", "", "chat.example.org"})
        EXPECT_FALSE(IsDottedNumber(text)) << text;
}

TEST(Bytes, HexTextIsRefusedUnlessWholeAndPrintable) {
    // Refused text gives an empty result: "0102" holds control characters, "4" is half a byte and
    // "4g" has a digit that isn't hex.
    for (const auto& [hex, bytes] : Cases{{"48 69", "Hi"}, {"4A", "J"}, {"0102", ""}, {"4", ""}, {"4g", ""}})
        EXPECT_EQ(HexToString(hex), bytes) << hex;
    EXPECT_FALSE(IsHexText("0A"));
}

TEST(Bytes, DumpKeepsItsColumns) {
    // The text column starts 50 characters after the hex does, however short the row: 8 + 42 here,
    // 2 + 48 below.
    EXPECT_EQ(HexDump("abc"), "0000:  61 62 63" + std::string(42, ' ') + "abc");
    EXPECT_EQ(RightOf(HexDump(std::string(16, 'x') + "\n"), "\r\n"), "0010:  0A" + std::string(48, ' ') + ".");
}

TEST(PacketReader, NeverReadsPastTheEnd) {
    const std::string body = "\x01\0\0\0ab\0\x07xy"s;
    PacketReader reader(body);
    EXPECT_EQ(reader.ReadDWORD(), 1U);
    EXPECT_EQ(reader.ReadString(), "ab");
    EXPECT_EQ(reader.ReadByte(), 7);
    // Two bytes are left. The failed read must not consume them, since the next one still returns
    // "xy", which ends with the body for want of a zero.
    EXPECT_THROW(reader.ReadDWORD(), MessageError);
    EXPECT_EQ(reader.ReadString(), "xy");
    EXPECT_EQ(reader.ReadString(), "");
}

TEST(PacketReader, CanReadWhatIsMissingAsZeroOrEmpty) {
    const std::string body = "ab\0\x07\x01"s;
    PacketReader reader(body);
    reader.ReadMissingAsEmpty();
    EXPECT_EQ(reader.ReadString(), "ab");
    // 07 and 01 are the low bytes, and the two that are missing count as zero.
    EXPECT_EQ(reader.ReadDWORD(), 0x107U) << "the bytes that are there count";
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadByte() + reader.ReadWORD() + reader.ReadDWORD(), 0U);
    EXPECT_EQ(reader.ReadString().size() + reader.ReadData(3).size(), 0U);
}

TEST(Utf8, OnlyTextThatLooksLikeItIsConverted) {
    // Text that isn't taken for UTF-8 stays whole, even where it contains a valid C3 A9. In text
    // that is, each character that can't be shown or decoded becomes a question mark.
    for (const auto& [received, shown] : Cases{
             {"caf\xE9", "caf\xE9"},
             {"caf\xC3\xA9", "caf\xE9"},
             {"\xE2\x80\x99 \xE4\xB8\xAD", "\x92 ?"},
             {"\xC1 caf\xC3\xA9", "\xC1 caf\xC3\xA9"},
             {"\xBB\xC3\xA9", "\xBB\xC3\xA9"},
             {"\xC3\xA9\xC0\x8A\xE2", "\xE9??"}, // an overlong line feed, then a cut-off character
         })
        EXPECT_EQ(DecodeUTF8(received), shown);
    // 80 and 9F are printable in Windows-1252 but control codes in Latin-1, so they tell the two
    // apart.
    EXPECT_EQ(UTF8ToAnsi(AnsiToUTF8("a\x80\xE9\x9F")), "a\x80\xE9\x9F");
}

TEST(Text, SplitsTrimsAndFolds) {
    using Fields = std::vector<std::string_view>;
    // The last of the three fields keeps the rest, separators included.
    EXPECT_EQ(Split("a  b c", " ", 3), (Fields{"a", "", "b c"}));
    EXPECT_EQ(SplitLines("a\r\n\nb\n"), (Fields{"a", "", "b"}));
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(FirstWord("  one two"), "one");
    // F7 is the division sign. It has no upper case, though it sits among letters that do.
    EXPECT_EQ(ToUpper("a\xE9\xF7\x9A"), "A\xC9\xF7\x8A");
    EXPECT_TRUE(ContainsListItem("hello bot", "x, bot ,"));
    // A blank item must match nothing, or a stray comma would match every text.
    EXPECT_FALSE(ContainsListItem("hello", " ,"));
    EXPECT_EQ(FormatThousands(1234567), "1,234,567");
    // The digit is dropped, and the letters come back in alphabetical order.
    EXPECT_EQ(FlagsToLetters(LettersToFlags("za1"), true), "AZ");
    EXPECT_EQ(FlagsToLetters(0, true), "None");
}

TEST(UserNames, TakeTheFormThatServersWant) {
    // Of two parts after the name, the middle one goes. A single part stays with four characters
    // and goes with three.
    for (const auto& [name, query] : Cases{{"x#y#z", "x#z"}, {"x#abcd", "x#abcd"}, {"x#abc", "x"}, {"x", "x"}})
        EXPECT_EQ(NormalizeQueryName(name), query);
    World world;
    world.rt.lasting.ProductIndex = kD2XP;
    // The character's name before the star is dropped, and the star is put back in front of the
    // account.
    EXPECT_EQ(MangleName(world.rt, UnmangleName("Hero*Acct")), "*Acct");
    world.rt.bnet.ServerOmitsNamePrefix = true;
    EXPECT_EQ(MangleName(world.rt, "Acct"), "Acct");
}

} // namespace
} // namespace qerl::test
