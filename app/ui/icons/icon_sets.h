#pragma once

#include "app/foundation/runtime.h"
#include "app/ui/icons/icon_file.h"

namespace qerl::ui {

struct IconSets {
    Icons ImageList;         // products and user flags
    Icons StatImageList;     // StarCraft's ranks
    Icons LegacyImageList;   // the older games' ranks, known by their positions
    Icons WarcraftImageList; // Warcraft III's races and tiers
};

/// Loads a file of the program folder into the set that goes with its name. A damaged file is reported, and leaves
/// the old icons in place.
void LoadIcons(Runtime& rt, IconSets& sets, std::string_view fileName);

/// Loads those files that are there and that no server needs to confirm first.
void LoadStartupIcons(Runtime& rt, IconSets& sets);

} // namespace qerl::ui
