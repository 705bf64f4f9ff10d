#pragma once

#include "app/state/flags.h"

#include <string>
#include <string_view>
#include <vector>

// Battle.net's icon files: a table of records, then one run-length-encoded TGA image with the icons stacked in it.
namespace qerl::ui {

struct Icon {
    UserFlags flags = 0; // 0 in the icon of a product or a rank
    std::string code;    // as a statstring has it, that is backwards; empty in the icon of a flag
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xFFRRGGBB, top row first
};

using Icons = std::vector<Icon>;

enum class IconLayout {
    Even,    // the icons share the image's height equally
    Classic, // `kLegacyIconCount` small icons, then those of Warcraft III
};

inline constexpr std::size_t kLegacyIconCount = 45;
inline constexpr int kIconWidth = 28;
inline constexpr int kIconHeight = 14;
inline constexpr int kWarcraftIconWidth = 26;
inline constexpr int kWarcraftIconHeight = 18;

enum class IconFault { None, Unreadable, InvalidImageData };

struct IconFile {
    Icons icons; // all or none, in the order of the image's data: a bottom-up image has its last record first
    IconFault fault = IconFault::None;
};

/// Takes any bytes. Pixels to spare in the last packet are a fault that still gives the icons.
IconFile ReadIconFile(std::string_view bytes, IconLayout layout);

} // namespace qerl::ui
