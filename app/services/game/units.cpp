#include "app/services/game/units.h"

#include "app/foundation/choice.h"
#include "app/foundation/text.h"

#include <algorithm>
#include <fmt/core.h>

namespace qerl::services {
namespace {

constexpr std::size_t kMostUnits = 256; // a game holds eight players

constexpr std::string_view kClassNames[kCharacterClasses] = {"amazon",    "sorceress", "necromancer", "paladin",
                                                             "barbarian", "druid",     "assassin"};

} // namespace

void AddGameUnit(GameUnits& units, GameUnit unit) {
    std::erase_if(units, [&unit](const GameUnit& other) { return other.id == unit.id; });
    if (units.size() == kMostUnits)
        units.erase(units.begin());
    units.push_back(std::move(unit));
}

std::string_view GetGameUnitName(const GameUnits& units, std::uint32_t id) {
    const auto unit = std::ranges::find(units, id, &GameUnit::id);
    if (unit == units.end() || unit->name.empty())
        return "<unnamed entity>";
    return unit->name;
}

const GameUnit* FindGameUnit(const GameUnits& units, std::string_view name) {
    for (const GameUnit& unit : units)
        if (EqualsIgnoreCase(unit.name, name))
            return &unit;
    return nullptr;
}

void RemoveGameUnitsByName(GameUnits& units, std::string_view name) {
    std::erase_if(units, [name](const GameUnit& unit) { return EqualsIgnoreCase(unit.name, name); });
}

std::string_view GetClassName(int classNumber) {
    return GetArrayItem(classNumber, "unknown", kClassNames);
}

std::string DescribeCharacter(int level, int classNumber) {
    return fmt::format("a level {} {}", level, GetClassName(classNumber));
}

} // namespace qerl::services
