#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qerl::services {

inline constexpr int kCharacterClasses = 7;

/// Of a game's units, only the players are kept.
struct GameUnit {
    std::uint32_t id = 0;
    std::string name;
    int classNumber = 0;
    int level = 0;
};

using GameUnits = std::vector<GameUnit>;

/// Takes the place of a unit with the same id.
void AddGameUnit(GameUnits& units, GameUnit unit);
std::string_view GetGameUnitName(const GameUnits& units, std::uint32_t id);
/// Names ignore letter case. Null when there is no such unit.
const GameUnit* FindGameUnit(const GameUnits& units, std::string_view name);
void RemoveGameUnitsByName(GameUnits& units, std::string_view name);

std::string_view GetClassName(int classNumber);
/// "a level 12 druid".
std::string DescribeCharacter(int level, int classNumber);

} // namespace qerl::services
