/*
 * Turns a user's flags and statstring into one icon with an optional number, and a ping into a
 * count of lag bars. The statstring is split once into `Stats`, whose fields the choosers for each
 * game read by fixed index. A flag icon from index 12 on wins outright, then come the three rank
 * lookups in order, then whatever the flag search found. Results point into the `IconSets` passed
 * in, so they last only while those vectors stay unchanged.
 */
#include "app/ui/icons/icon_lookup.h"

#include "app/foundation/text.h"

#include <algorithm>
#include <ranges>

namespace qerl::ui {
namespace {

/// The main file has its products first and its flags from about here on; only the latter outrank a game's own icons.
constexpr std::ptrdiff_t kFirstOutrankingIcon = 12;
/// The icons of Warcraft III's expansion follow those of the game itself.
constexpr std::size_t kFirstExpansionIcon = 31;

// Positions in the legacy set, counted from 1.
constexpr int kNoPosition = 0;
constexpr int kSpawnedDiablo = 31;
constexpr int kFirstDiablo = 32;
constexpr int kSpawn = 44;
constexpr int kJapaneseSpawn = 45;
constexpr int kIronMan = 28;
constexpr int kIronManLeader = 30;

struct RankPositions {
    int noWins; // followed by one for each win up to `kMostWins`
    int unranked, ranked, leader;
    NumberStyle style;
};

constexpr std::int64_t kMostWins = 10;
constexpr RankPositions kStarCraft{1, 12, 13, 14, NumberStyle::StarCraft};
constexpr RankPositions kWarcraftII{15, 26, 27, 29, NumberStyle::WarcraftII};

// Both members are views into the statstring, which must outlive this object. `Is` compares with
// the product name backwards, so a statstring that starts with "RATS" is "STAR". `Number` reads an
// absent field as 0.
struct Stats {
    explicit Stats(std::string_view statstring) : code(statstring.substr(0, 4)), fields(Split(statstring, " ")) {}

    bool Is(std::string_view product) const { return std::ranges::equal(code, product | std::views::reverse); }
    std::int64_t Number(std::size_t field) const { return field < fields.size() ? NumericValue(fields[field]) : 0; }

    std::string_view code;
    std::vector<std::string_view> fields;
};

struct LegacyChoice {
    int position = kNoPosition;
    std::int64_t number = 0;
    NumberStyle style = NumberStyle::Diablo;
};

// Searches from the back, so of several icons with the same code the last in the set wins.
const Icon* LastWithCode(const Icons& icons, std::string_view code) {
    const auto found = std::ranges::find(icons.rbegin(), icons.rend(), code, &Icon::code);
    return code.empty() || found == icons.rend() ? nullptr : &*found;
}

// An icon matches when the user has all of its flag bits, and the first such icon wins, so the
// order in the set is the priority. Users whose flags are exactly `kUserNoUdp` are matched by
// product alone.
const Icon* FindFlagIcon(const Icons& icons, UserFlags flags, std::string_view productCode) {
    if (flags != kUserNoUdp)
        for (const Icon& icon : icons)
            if (icon.flags != 0 && (icon.flags & flags) == icon.flags)
                return &icon;
    return LastWithCode(icons, productCode);
}

UserIcon FindWarcraftIcon(const Icons& icons, const Stats& stats, bool favorProduct) {
    if (!IsWar3Statstring(stats.code) || stats.fields.size() < 2 || stats.fields[1].empty())
        return {};
    const std::string_view code = stats.fields[1];
    const std::int64_t level = stats.Number(2);
    // Both conditions must hold: a user with a level above 0 keeps the icon even if its code
    // starts with 1.
    if (favorProduct && NumericValue(code.substr(0, 1)) <= 1 && level <= 0)
        return {};
    const bool inEitherGame = Mid(code, 1, 1) == "D";
    // The index settles which game an icon belongs to: `W3XP` users match from 31 on, others below
    // it. With `inEitherGame` the first equal code will do.
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i].code == code && (inEitherGame || (i >= kFirstExpansionIcon) == stats.Is("W3XP")))
            return {&icons[i], level, NumberStyle::WarcraftIII};
    return {};
}

const Icon* FindStatIcon(const Icons& icons, const Stats& stats) {
    return stats.fields.size() == 10 ? LastWithCode(icons, stats.fields[9]) : nullptr;
}

LegacyChoice ChooseByRecord(const Stats& stats, const RankPositions& positions, bool favorProduct) {
    if (stats.fields.size() < 9)
        return {};
    // Tested before the ordinary rating, so a user who has both shows this one.
    if (const std::int64_t rating = stats.Number(7); rating > 0 && stats.Is("W2BN"))
        return {stats.Number(8) == 1 ? kIronManLeader : kIronMan, rating, positions.style};
    if (const std::int64_t rating = stats.Number(1), rank = stats.Number(2); rating > 0)
        return {rank == 0   ? positions.unranked
                : rank == 1 ? positions.leader
                            : positions.ranked,
                rating, positions.style};
    const auto wins = static_cast<int>(std::clamp<std::int64_t>(stats.Number(3), 0, kMostWins));
    // A spawned user with ten wins or more still gets the icon for his wins.
    if (wins < kMostWins && stats.Number(4) != 0)
        return {stats.Is("JSTR") ? kJapaneseSpawn : kSpawn};
    // With `kStarCraft`, 3 wins give 1 + 3 = 4, and 10 or more give 11, just before `unranked` at
    // 12.
    return {wins > 0 || !favorProduct ? positions.noWins + wins : kNoPosition};
}

LegacyChoice ChooseByCharacter(const Stats& stats, bool favorProduct) {
    if (stats.fields.size() != 10)
        return {favorProduct ? kNoPosition : kFirstDiablo};
    // A field longer than one character or above its limit counts as 0, which keeps the sum below
    // between 32 and 43.
    const auto digit = [&](std::size_t field, int highest) {
        return stats.fields[field].size() == 1 && stats.Number(field) <= highest ? int(stats.Number(field)) : 0;
    };
    const int characterClass = digit(2, 2);
    const int dots = digit(3, 3);
    const bool plainSpawn = stats.Number(9) != 0 && characterClass == 0 && dots == 0;
    // Class 1 with 2 dots gives 32 + 3 * 2 + 1 = 39. A level of five or more characters is passed
    // on as 0 and so is not shown.
    return {plainSpawn ? kSpawnedDiablo : kFirstDiablo + 3 * dots + characterClass,
            stats.fields[1].size() < 5 ? stats.Number(1) : 0};
}

UserIcon GetLegacyIcon(const Icons& icons, const Stats& stats, bool favorProduct) {
    LegacyChoice choice;
    if (stats.Is("W2BN"))
        choice = ChooseByRecord(stats, kWarcraftII, favorProduct);
    else if (stats.Is("STAR") || stats.Is("SEXP") || stats.Is("JSTR"))
        choice = ChooseByRecord(stats, kStarCraft, favorProduct);
    else if (stats.Is("DRTL") || stats.Is("DSHR"))
        choice = ChooseByCharacter(stats, favorProduct);
    // The positions hold only for a complete set, so any other size yields no icon rather than a
    // wrong one.
    if (choice.position == kNoPosition || icons.size() != kLegacyIconCount)
        return {};
    return {&icons[choice.position - 1], choice.number, choice.style};
}

} // namespace

UserIcon ChooseUserIcon(const IconSets& sets, UserFlags flags, std::string_view statstring, bool favorProduct) {
    const Stats stats(statstring);
    const Icon* flagIcon = FindFlagIcon(sets.ImageList, flags, stats.code);
    // An icon before index 12 is only kept in reserve, for when no rank icon turns up.
    if (flagIcon && flagIcon - sets.ImageList.data() >= kFirstOutrankingIcon)
        return {flagIcon};
    // All three candidates are worked out before the loop starts; their order in the list is their
    // precedence.
    for (const UserIcon& rank :
         {FindWarcraftIcon(sets.WarcraftImageList, stats, favorProduct),
          UserIcon{FindStatIcon(sets.StatImageList, stats)}, GetLegacyIcon(sets.LegacyImageList, stats, favorProduct)})
        if (rank.icon)
            return rank;
    return {flagIcon};
}

// Counts the thresholds that the ping has reached: 250 gives 2 bars with the usual ones and 5 with
// the changed ones. A negative ping counts as reaching all six, and 0 to 9 reaches none. The flag
// is tested first, so the plug replaces the bars whatever the ping.
int GetPingClass(UserFlags flags, int ping, bool changeIntervals) {
    using Thresholds = std::array<int, 6>; // the lowest ping of each number of bars
    constexpr Thresholds kUsual{10, 200, 300, 400, 500, 600};
    constexpr Thresholds kChanged{10, 50, 100, 150, 250, 350};
    if (flags & kUserNoUdp)
        return kPlugInsteadOfBars;
    const auto bars = std::ranges::count_if(changeIntervals ? kChanged : kUsual,
                                            [&](int lowest) { return ping >= lowest || ping < 0; });
    return bars == 0 ? kNoBars : static_cast<int>(bars);
}

} // namespace qerl::ui
