/*
 * Turns a Diablo II statstring into an English description. The text begins with a product code of
 * four characters, followed by a realm and a name, each ended by a comma, and 33 bytes of
 * character data. Those bytes are first decoded into a plain struct, from which the title, the
 * progress and the other words are derived. Where the data or the name is absent, a shorter
 * description takes its place.
 */
#include "core/diablo2_statstring.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace qerl::core {
namespace {

constexpr std::size_t kDataSize = 33;
constexpr std::size_t kClassAt = 13;
constexpr std::size_t kLevelAt = 25;
constexpr std::size_t kFlagsAt = 26;
constexpr std::size_t kProgressAt = 27;
constexpr std::size_t kLadderAt = 30;

constexpr int kHardcore = 0x04;
constexpr int kDead = 0x08;
constexpr int kExpansion = 0x20;
// The bytes are read as signed, so this is the byte 0xFF.
constexpr int kNoLadder = -1;
constexpr int kAllExpansionActs = 15;

struct CharacterClass {
    std::string_view name;
    bool female = false;
};

// By the class byte, which counts from 1.
constexpr CharacterClass kClasses[] = {
    {"unknown character"}, {"amazon", true}, {"sorceress", true}, {"necromancer"},
    {"paladin"},           {"barbarian"},    {"druid"},           {"assassin", true}};

// By the difficulties completed; male, male hardcore, female, female hardcore.
using Titles = std::string_view[4][4];
constexpr Titles kClassicTitles = {
    {},
    {"Sir ", "Count ", "Dame ", "Countess "},
    {"Lord ", "Duke ", "Lady ", "Duchess "},
    {"Baron ", "King ", "Baroness ", "Queen "},
};
constexpr Titles kExpansionTitles = {
    {},
    {"Slayer ", "Destroyer ", "Slayer ", "Destroyer "},
    {"Champion ", "Conquerer ", "Champion ", "Conquerer "},
    {"Patriarch ", "Guardian ", "Matriarch ", "Guardian "},
};

// The fourth entry serves classic progress from 12 to 14, where progress / 4 is 3.
constexpr std::string_view kDifficulties[] = {" normal", " nightmare", " hell", ""};

struct Character {
    CharacterClass kind;
    int level = 0;
    int progress = 0; // acts completed
    bool hardcore = false;
    bool dead = false;
    bool expansion = false;
    bool ladder = false;
};

// The data must reach past the ladder byte, which the caller ensures by checking the size. A
// progress byte of 0x8A is shifted and masked to 5: for a classic character one whole difficulty
// and one act of the next.
Character ReadCharacter(std::string_view data, bool expansionProduct) {
    const auto at = [&](std::size_t index) -> int { return static_cast<std::int8_t>(data[index]); };
    // A negative byte becomes a huge number here, so one comparison sends it to entry 0 along with
    // the classes that are too high.
    const auto kind = static_cast<std::size_t>(at(kClassAt));
    return {.kind = kClasses[kind < std::size(kClasses) ? kind : 0],
            .level = at(kLevelAt),
            .progress = at(kProgressAt) >> 1 & 0x2F,
            .hardcore = (at(kFlagsAt) & kHardcore) != 0,
            .dead = (at(kFlagsAt) & kDead) != 0,
            .expansion = expansionProduct && (at(kFlagsAt) & kExpansion) != 0,
            .ladder = at(kLadderAt) != kNoLadder};
}

int ActsPerDifficulty(const Character& character) {
    return character.expansion ? 5 : 4;
}

std::string_view TitleOf(const Character& character) {
    const int completed = character.progress / ActsPerDifficulty(character);
    const int form = character.kind.female * 2 + character.hardcore;
    // The mask lets progress reach 47, so the remainder is needed to keep the row within the
    // table.
    if (!character.expansion)
        return kClassicTitles[completed % 4][form];
    // 15 acts are three difficulties of five, so this check also keeps the row at 3 or below.
    return character.progress <= kAllExpansionActs ? kExpansionTitles[completed][form] : "";
}

std::string ProgressOf(const Character& character) {
    const int acts = ActsPerDifficulty(character);
    const int progress = character.progress;
    // An expansion character with 7 acts completed is in act 3 on nightmare: 7 / 5 is 1, and 7 % 5
    // + 1 is 3.
    const std::string_view difficulty = kDifficulties[progress >= kAllExpansionActs ? 2 : progress / acts];
    if (progress >= 3 * acts)
        return fmt::format("completed act {}{}", acts, difficulty);
    return fmt::format("in act {}{}", progress % acts + 1, difficulty);
}

std::string Describe(std::string_view name, const Character& character) {
    // Shown for hardcore characters alone, so the dead flag of any other goes unmentioned.
    const std::string_view hardcore = character.dead ? "dead hardcore " : "hardcore ";
    return fmt::format("{}{}, a {}level {} {}{}{} {}", TitleOf(character), name, character.hardcore ? hardcore : "",
                       character.level, character.expansion ? "expansion " : "", character.ladder ? "ladder " : "",
                       character.kind.name, ProgressOf(character));
}

/// Takes the text up to the delimiter, and the delimiter, off the front.
std::string_view ReadStatField(std::string_view& text, char delimiter) {
    const std::string_view field = text.substr(0, text.find(delimiter));
    // Without a delimiter the field is the whole rest, and `min` stops the removal at its end.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

} // namespace

std::string FormatDiablo2Statstring(std::string_view statstring) {
    const bool expansionProduct = statstring.starts_with("PX2D");
    const std::string_view product = expansionProduct ? "Diablo II: Lord of Destruction" : "Diablo II";
    // The statstring needs at least four characters, because `substr` throws when it starts beyond
    // the end.
    std::string_view rest = statstring.substr(4);
    if (rest.empty())
        return std::string(product);

    const std::string_view realm = ReadStatField(rest, ',');
    const std::string_view name = ReadStatField(rest, ',');
    std::string who = "a character with neither a name nor a statstring";
    // Just two commas were split off, so the data may contain commas itself; its exact length is
    // what identifies it.
    if (rest.size() == kDataSize)
        who = Describe(name, ReadCharacter(rest, expansionProduct));
    else if (!name.empty())
        who = fmt::format("{}, a character without a statstring", name);
    return fmt::format("{} ({} on realm {})", product, who, realm);
}

} // namespace qerl::core
