#include "app/services/random/diablo_character.h"

#include "app/foundation/text.h"
#include "app/services/random/chance.h"

#include <fmt/core.h>

#include <cmath>

namespace qerl::services {
namespace {

constexpr int kTopLevel = 50;
constexpr int kPointsALevel = 5;

struct Attribute {
    int base;
    int share; // which share of the level points it gets, 0 being the largest
};

struct CharacterClass {
    std::string_view name;
    Attribute strength, magic, dexterity, vitality;
};

constexpr CharacterClass kClasses[] = {
    {"warrior", {30, 0}, {10, 3}, {20, 2}, {25, 1}},
    {"rogue", {20, 1}, {15, 3}, {30, 0}, {20, 2}},
    {"sorcerer", {15, 3}, {35, 0}, {15, 2}, {20, 1}},
};
constexpr int kClassOdds[] = {0, 0, 0, 1, 2};
constexpr int kVeteranDotOdds[] = {3, 3, 3, 2, 2, 2, 1};

int RandomLevel(RandomSource& random) {
    if (OneIn(random, 4))
        return OneIn(random, 3) ? kTopLevel : 1;
    return random.Below(kTopLevel) + 1;
}

/// A dot stands for a difficulty that has been beaten. One more comes within reach at levels 21, 31 and 41.
int RandomDots(RandomSource& random, int level) {
    if (level > 45)
        return Pick(random, kVeteranDotOdds);
    return level > 20 ? random.Below((level - 1) / 10) : 0;
}

int RandomGold(RandomSource& random, int level) {
    return random.Below(std::lrint(std::pow(level, level == kTopLevel ? 2.7 : 2.55))) + 5;
}

std::array<int, 4> SharesOf(int points) {
    const auto half = [](int value) { return static_cast<int>(std::lrint(value / 2.0)); }; // ties go to even
    const int second = half(half(points));
    const int third = half(second);
    const int fourth = half(third);
    return {points - second - third - fourth, second, third, fourth};
}

} // namespace

std::string MakeRandomDiabloStatstring(Session& session) {
    Runtime& rt = session.rt;
    const int level = RandomLevel(rt.random);
    const int classNumber = Pick(rt.random, kClassOdds);
    const int dots = RandomDots(rt.random, level);
    const int gold = RandomGold(rt.random, level);

    const CharacterClass& kind = kClasses[classNumber];
    const auto shares = SharesOf((level - 1) * kPointsALevel);
    const auto valueOf = [&shares](Attribute attribute) { return attribute.base + shares[attribute.share]; };
    const int strength = valueOf(kind.strength);
    const int magic = valueOf(kind.magic);
    const int dexterity = valueOf(kind.dexterity);
    const int vitality = valueOf(kind.vitality);

    bncs::LogonState& logon = session.bncs.connection.logon;
    logon.DiabloCharacterText = fmt::format(
        "You are a level {} {} with {}, {} strength, {} magic, {} dexterity, {} vitality, and {} gold from {}.", level,
        kind.name, CountOf(dots, "dot"), strength, magic, dexterity, vitality, gold, logon.RandomCountryName);
    // The last field marks a spawned copy of the game, which the program never logs on as.
    return fmt::format("{} {} {} {} {} {} {} {} {} 0", Reversed(GetProductName(rt.lasting.ProductIndex, false)), level,
                       classNumber, dots, strength, magic, dexterity, vitality, gold);
}

} // namespace qerl::services
