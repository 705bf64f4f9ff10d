/*
 * Turns a Warcraft III statstring into a line of text with product, level, icon, best race and
 * clan. The string is split at spaces, and the number of fields decides how much there is to say.
 * The icon code then picks between the standard wording, the tournament kinds and a plain
 * fallback. The helpers return text whose parenthesis is still open, and the last step closes it
 * after the clan. In the standard wording an unusable number yields nothing, and that empty result
 * is passed up to the caller.
 */
#include "app/bncs/chat/warcraft_statstring.h"

#include "app/foundation/choice.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace qerl::bncs {
namespace {

struct Race {
    char letter;
    std::string_view name;
    // The icons from tier 2 on
    std::array<std::string_view, 4> reignOfChaos;
    std::array<std::string_view, 5> frozenThrone;
};

constexpr Race kRaces[] = {
    {'R',
     "random",
     {"green dragon whelp", "blue dragon", "red dragon", "Deathwing"},
     {"myrmidon", "siren", "dragon turtle", "sea witch", "Illidan"}},
    {'H',
     "humans",
     {"footman", "knight", "archmage", "Medivh"},
     {"rifleman", "sorceress", "spellbreaker", "blood mage", "Jaina"}},
    {'O',
     "orcs",
     {"grunt", "tauren", "farseer", "Thrall"},
     {"troll headhunter", "shaman", "spirit walker", "shadow hunter", "Rexxar"}},
    {'U',
     "undead",
     {"ghoul", "abomination", "lich", "Tichondrius"},
     {"crypt fiend", "banshee", "destroyer", "crypt lord", "Sylvanas"}},
    {'N',
     "night elves",
     {"archer", "druid of the claw", "priestess of the moon", "Furion Stormrage"},
     {"huntress", "druid of the talon", "dryad", "keeper of the grove", "Maiev"}},
    {'D', "tournament", {}, {"felguard", "infernal", "doomguard", "pit lord", "Archimonde"}},
};
constexpr Race kUnknownRace{'?', "unknown"};

struct WcgKind {
    std::string_view suffix;
    std::string_view name;
};

constexpr WcgKind kWcgKinds[] = {
    {"RF", "WCG referee"}, {"PL", "WCG player"}, {"GO", "WCG gold"},
    {"SI", "WCG silver"},  {"BR", "WCG bronze"}, {"PG", "WCG pro-gamer"},
};

// Tier 1, race letter R and the family "W3" backwards, just as the field is received. Together
// with the level "0" it reduces the description to the product and the clan.
constexpr std::string_view kNewcomerIcon = "1R3W";

/// The number that the field begins with, rounded; nothing when it is too large to be a level.
std::optional<int> LevelValue(std::string_view field) {
    // An empty field, or one that does not start like a number, counts as level 0 and not as an
    // error. A lone "-" passes this test, but the failed parse then leaves `value` at 0.
    if (field.find_first_of("-.0123456789") != 0)
        return 0;
    double value = 0;
    const auto error = std::from_chars(field.data(), field.data() + field.size(), value).ec;
    // The comparison is negated so that a NaN, as from "-nan", is refused too. Without this bound
    // the cast below could overflow.
    if (error == std::errc::result_out_of_range || !(std::abs(value) <= std::numeric_limits<int>::max()))
        return std::nullopt;
    // In the default rounding mode a half goes to the even neighbour: "2.5" gives 2, "3.5" gives
    // 4.
    return static_cast<int>(std::nearbyint(value));
}

std::string_view IconName(const Race& race, int tier, bool frozenThrone) {
    // Tier 1 is the same for every race, so the tables start with tier 2 at index 0. Tier 3 of 'H'
    // is index 1: "sorceress" with `frozenThrone`, "knight" without.
    if (tier == 1)
        return "peon";
    return frozenThrone ? GetArrayItem(tier - 2, {}, race.frozenThrone) : GetArrayItem(tier - 2, {}, race.reignOfChaos);
}

/// `icon` begins with the tier and the race letter.
std::optional<std::string> DescribeStandardIcon(std::string_view icon, std::string_view levelField, bool frozenThrone) {
    const std::optional<int> level = LevelValue(levelField);
    // The caller has already matched the family in the third and fourth characters, so `icon[1]`
    // below exists.
    if (!level || !IsDigits(icon.substr(0, 1)))
        return std::nullopt;
    const int tier = icon[0] - '0';
    const Race* found = std::ranges::find(kRaces, icon[1], &Race::letter);
    const Race& race = found == std::end(kRaces) ? kUnknownRace : *found;

    // The level is tested as a rounded number but printed as received: "12.4" stays "12.4", while
    // "0.4" rounds to 0 and is left out.
    std::string text = *level > 0 ? fmt::format(" (a level {} ", levelField) : " (";
    if (*level != 0 || tier != 1)
        text += fmt::format("{}, ", IconName(race, tier, frozenThrone));
    return text + fmt::format("best race {}", race.name);
}

/// Leaves its parenthesis open for the clan.
std::optional<std::string> DescribeIcon(std::string_view icon, std::string_view level, bool frozenThrone) {
    // Both halves are spelled backwards: "FRCW" gives the suffix "RF" and the family "WC", a WCG
    // referee. The standard branch takes the field unreversed.
    const std::string suffix = Reversed(Mid(icon, 0, 2));
    const std::string family = Reversed(Mid(icon, 2, 2));
    if (family == "W3")
        return DescribeStandardIcon(icon, level, frozenThrone);
    if (family != "WC")
        return fmt::format(" icon {} (level {}, icon {}", family, level, suffix);
    const WcgKind* kind = std::ranges::find(kWcgKinds, std::string_view(suffix), &WcgKind::suffix);
    return fmt::format(" (level {}, icon {}", level, kind == std::end(kWcgKinds) ? suffix : kind->name);
}

} // namespace

std::optional<std::string> DescribeWarcraftStatstring(std::string_view statstring) {
    const bool frozenThrone = statstring.starts_with("PX3W");
    const std::string product = frozenThrone ? "Warcraft III: The Frozen Throne" : "Warcraft III: Reign of Chaos";
    const auto fields = Split(statstring, " "); // product, icon, level and perhaps a clan
    if (fields.size() == 1)
        return product + std::string(kNoInformation);
    if (fields.size() != 3 && fields.size() != 4)
        return fmt::format("{} (unrecognized format: \"{}\")", product, statstring);

    const bool inClan = fields.size() == 4;
    const std::string clan = inClan ? Reversed(fields[3]) : "";
    if (fields[1] == kNewcomerIcon && fields[2] == "0")
        return inClan ? fmt::format("{} (clan {})", product, clan) : product;
    const std::optional<std::string> icon = DescribeIcon(fields[1], fields[2], frozenThrone);
    if (!icon)
        return std::nullopt;
    // For example, "PX3W 3H3W 12 abc" ends in " (a level 12 sorceress, best race humans, in clan
    // cba)".
    return fmt::format("{}{}{}{})", product, *icon, ChooseValue(inClan, ", in clan "), clan);
}

} // namespace qerl::bncs
