#pragma once

#include "app/ui/icons/icon_sets.h"

namespace qerl::ui {

/// The games differ in how they print a level or a rating over its icon.
enum class NumberStyle { Diablo, StarCraft, WarcraftII, WarcraftIII };

struct UserIcon {
    const Icon* icon = nullptr; // valid until icons are next loaded
    std::int64_t number = 0;    // shown when above 0
    NumberStyle style = NumberStyle::Diablo;
};

/// The picture for a user's flags, else for his rank in his game, else for the game. `favorProduct` passes over the
/// ranks of those who have won nothing yet.
UserIcon ChooseUserIcon(const IconSets& sets, UserFlags flags, std::string_view statstring, bool favorProduct);

inline constexpr int kNoBars = -1;
inline constexpr int kPlugInsteadOfBars = 7;

/// The number of lag bars, 1 to 6, or one of the two above.
int GetPingClass(UserFlags flags, int ping, bool changeIntervals);

} // namespace qerl::ui
