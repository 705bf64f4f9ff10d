/*
 * Pins the exact wording of FormatStatstring by feeding it raw statstrings and comparing the whole
 * sentence that comes back. The first table covers the product code and the space-separated
 * numbers after it, the second builds the binary character data of Diablo II byte by byte, and the
 * last test uses very long fields. No case depends on another.
 */
#include "app/foundation/core_statstring.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct Statstring : testing::Test, FakeMachine {};

TEST_F(Statstring, DescribesEachProduct) {
    // Numbers wrap at 32 bits: 4294967297 is 2^32 + 1 and reads as level 1. A class of -1 has no
    // name and is left out of the sentence. LTRD with eight numbers instead of nine is quoted
    // rather than described. In quoted text \x01 and \xE9 turn into dots, while %s must come
    // through untouched.
    const std::pair<const char*, const char*> cases[] = {
        {"", "a hidden product"},
        {"XY", "an unknown product (\"XY\")"},
        {"3RAW \x01\xE9%s", "an unknown product (\"3RAW ..%s\")"},
        {"TAHC", "a chat bot"},
        {"TAHC x\t", "a chat bot (unrecognized format: \"x.\")"},
        {"RHSS", "StarCraft Shareware"},
        {"RHSS 0", "StarCraft Shareware bot"},
        {"RATS", "StarCraft (No information available)"},
        {"RATS 1 2 3", "StarCraft (unrecognized format: \"1 2 3\")"},
        {"RATS 0 0 0 0 0 0 0 0 rats", "StarCraft"},
        {"RATS 1200 5 1 0 0 0 0 0 0", "StarCraft (1 win, ranked #5 on ladder, ladder rating #1200)"},
        {"RATS -1 0 1 0 0 0 0 0", "StarCraft (1 win, ladder rating #-1)"},
        {"RTSJ 0 0 0 1 9 0 0 0", "Spawned Japan StarCraft"},
        {"PXES 0 0 0 0 0 0 0 0 RATS", "StarCraft: Brood War (icon RATS)"},
        {"NB2W 0 0 2 0 0 6 7 8 OGCW", "Warcraft II: Battle.net Edition (2 wins, ranked #8 on ironman ladder, "
                                      "ironman ladder rating #7, highest ladder rating #6, icon WCG gold)"},
        {"RHSD", "Diablo Shareware (No information available)"},
        {"LTRD 30 2 1 0 0 0 0 0 0", "Diablo (a level 30 sorcerer with 1 dot)"},
        {"LTRD 4294967297 -1 3 0 0 0 0 0 0", "Diablo (a level 1 with 3 dots)"},
        {"LTRD 1 2 3 4 5 6 7 8", "Diablo (\"1 2 3 4 5 6 7 8\")"},
        {"PX2D", "Diablo II: Lord of Destruction"},
        {"VD2DWest", "Diablo II (a character with neither a name nor a statstring on realm West)"},
        {"VD2DWest,Ann,short", "Diablo II (Ann, a character without a statstring on realm West)"},
    };
    for (const auto& [statstring, description] : cases)
        EXPECT_EQ(FormatStatstring(core, statstring), description);
}

TEST_F(Statstring, DescribesDiabloIICharacters) {
    struct Case {
        std::string code;
        int kind, flags, progress, ladder;
        std::string description;
    };
    // Progress counts finished acts, four to a difficulty without the expansion flag 0x20 and five
    // with it: 6 is 4 + 2, so act 3 nightmare, and 14 is 2 * 5 + 4, so act 5 hell. Flag 0x08 means
    // dead only together with 0x04, hardcore, which is why 0xA8 gives a living amazon.
    const Case cases[] = {
        {"VD2D", 4, 0x80, 0, 0xFF, "Ann, a level 42 paladin in act 1 normal"},
        {"VD2D", 1, 0xA8, 6, 0x01, "Dame Ann, a level 42 ladder amazon in act 3 nightmare"},
        {"PX2D", 5, 0x8C, 12, 0xFF, "King Ann, a dead hardcore level 42 barbarian completed act 4"},
        {"PX2D", 6, 0xA0, 4, 0xFF, "Ann, a level 42 expansion druid in act 5 normal"},
        {"PX2D", 3, 0xA4, 14, 0xFF, "Conquerer Ann, a hardcore level 42 expansion necromancer in act 5 hell"},
        {"PX2D", 7, 0xA0, 15, 0x02, "Matriarch Ann, a level 42 expansion ladder assassin completed act 5 hell"},
        {"PX2D", 0xFF, 0xA0, 63, 0xFF, "Ann, a level 42 expansion unknown character completed act 5 hell"},
    };
    for (const Case& each : cases) {
        // Parentheses matter here: braces would make a string of two characters.
        std::string data(33, '\xFF');
        data[13] = static_cast<char>(each.kind);
        data[25] = 42;
        data[26] = static_cast<char>(each.flags);
        // The shift binds before the OR, so progress 6 is stored as 0x8C.
        data[27] = static_cast<char>(0x80 | each.progress << 1);
        data[30] = static_cast<char>(each.ladder);
        const std::string product = each.code == "VD2D" ? "Diablo II" : "Diablo II: Lord of Destruction";
        EXPECT_EQ(FormatStatstring(core, each.code + "West,Ann," + data),
                  product + " (" + each.description + " on realm West)");
    }
}

TEST_F(Statstring, TakesFieldsOfAnyLength) {
    const std::string huge(5000, 'x');
    EXPECT_EQ(FormatStatstring(core, "VD2D" + huge + "," + huge),
              "Diablo II (" + huge + ", a character without a statstring on realm " + huge + ")");
    EXPECT_EQ(FormatStatstring(core, "RATS 0 0 0 0 0 0 0 0 " + huge), "StarCraft (icon " + huge + ")");
}

} // namespace
} // namespace qerl::test
