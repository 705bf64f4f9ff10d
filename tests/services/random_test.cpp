#include "app/foundation/text.h"
#include "app/services/random/diablo_character.h"
#include "app/services/random/names.h"
#include "tests/support/scripted_random.h"
#include "tests/support/services_world.h"

#include <gmock/gmock.h>
#include <set>

namespace qerl::test {
namespace {

std::string Monster(std::string_view name, std::string_view alias) {
    return fmt::format("x\t1\t\t\t\t{}\t\t\t\t{}\r\n", name, alias);
}

struct RandomNames : testing::Test, ServicesWorld {
    std::set<std::string> Draw() {
        std::set<std::string> names;
        for (int i = 0; i < 1000; ++i)
            names.insert(MakeRandomName(services, "Fallback"));
        return names;
    }
};

TEST_F(RandomNames, FallBackWhenThereIsNothingToUse) {
    EXPECT_THAT(Draw(), testing::ElementsAre("Fallback"));
    EXPECT_EQ(Printed(), Lines{});
    LoadGameTextTable(rt, services.words, services::GameTextKind::Monsters);
    EXPECT_EQ(Printed(), Lines{"Failed to load resource monstats.txt!"});
    files.Replace(folder.path + "monstats.txt", Monster("unused1", "a") + Monster("a", "Idle") + Monster("Ghoul", ""));
    EXPECT_THAT(Draw(), testing::ElementsAre("Fallback"));
}

TEST_F(RandomNames, ListedNamesAreUsedAsTheyStand) {
    files.Replace(folder.path + "randomnames.txt", "A very long name indeed\r\n\r\nBo\n");
    EXPECT_THAT(Draw(), testing::ElementsAre("A very long name indeed", "Bo"));
}

TEST_F(RandomNames, MonstersGiveVariedValidNames) {
    files.Replace(folder.path + "monstats.txt", Monster("Imp", "Bat") + Monster("Great #Horned/Old Beast", "x"));
    const auto names = Draw();
    EXPECT_GT(names.size(), 300u);
    EXPECT_THAT(names, testing::Each(testing::MatchesRegex("[^ /#*]{3,15}")));
}

TEST_F(RandomNames, DamagedTableIsReportedAndReadAgain) {
    files.Replace(folder.path + "monstats.txt", Monster("Skeleton", "x") + "short\r\n");
    EXPECT_NE(MakeRandomName(services, "Fallback"), "Fallback");
    EXPECT_EQ(Printed(), Lines{"Exception: Failed to load resource monstats.txt!"});
    files.Replace(folder.path + "monstats.txt", Monster("unused", "x"));
    EXPECT_EQ(MakeRandomName(services, "Fallback"), "Fallback");
}

TEST_F(RandomNames, TableRecordsHoldANumberAndTwoTexts) {
    const auto line = [](std::string_view number, std::string_view name) {
        return fmt::format("x\t{}\t\t\t\t{}\t\t\t\tAlias\r\n", number, name);
    };
    files.Replace(folder.path + "monstats.txt", line("Id", "Name") + line(" 7.50", "Imp") + line("12", "Bat"));
    const auto& table = LoadGameTextTable(rt, services.words, services::GameTextKind::Monsters);
    Lines records;
    for (const auto& record : table)
        records.push_back(Join(Lines{record.number, record.name, record.alias}, "\t"));
    EXPECT_EQ(records, (Lines{"0\tName\tAlias", "7.5\tImp\tAlias", "12\tBat\tAlias"}));
}

TEST(MangleName, LookAlikesDoNotLengthenAName) {
    ScriptedRandom random;
    random.bytes = std::string(9, '\xFF');
    EXPECT_EQ(services::MangleName(random, "dad"), "|)a");
}

struct DiabloCharacter : testing::Test, ServicesWorld {};

TEST_F(DiabloCharacter, FollowsFromLevelAndClass) {
    rt.lasting.ProductIndex = kDRTL;
    session.connection.logon.RandomCountryName = "Canada";
    random.fixed = 0.0;
    EXPECT_EQ(MakeRandomDiabloStatstring(services), "LTRD 1 0 0 30 10 20 25 5 0");
    random.fixed = 0.99;
    EXPECT_EQ(MakeRandomDiabloStatstring(services), "LTRD 50 2 1 30 174 45 81 38274 0");
    EXPECT_EQ(session.connection.logon.DiabloCharacterText,
              "You are a level 50 sorcerer with 1 dot, 30 strength, 174 magic, 45 dexterity, 81 vitality, and 38274 "
              "gold from Canada.");
}

} // namespace
} // namespace qerl::test
