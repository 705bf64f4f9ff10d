/*
 * Reads icon files from the program folder and replaces the set that goes with the file's name.
 * `LoadIcons` reads, reports and redraws, `Store` picks the target, and `LoadStartupIcons` does
 * this for the main and the classic file. Replacing a set invalidates the icon pointers taken from
 * it earlier.
 */
#include "app/ui/icons/icon_sets.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/files.h"

namespace qerl::ui {
namespace {

constexpr std::string_view kMainFile = "icons.bni";
constexpr std::string_view kStatFile = "icons_STAR.bni";
constexpr std::string_view kClassicFile = "classic_icons.bni";

// Nothing is put between the two parts, so `ProgramFolder` has to end with its separator.
std::string PathOf(const Runtime& rt, std::string_view fileName) {
    return rt.program.ProgramFolder + std::string(fileName);
}

void Store(IconSets& sets, std::string_view fileName, Icons icons) {
    if (fileName == kMainFile) {
        sets.ImageList = std::move(icons);
    } else if (fileName == kStatFile) {
        sets.StatImageList = std::move(icons);
    } else if (fileName == kClassicFile) {
        // The first `kLegacyIconCount` icons form the legacy set and the rest the other one; a
        // shorter file leaves the latter empty. The tail has to be moved out before it is erased.
        const auto firstWarcraft = icons.begin() + std::min<std::ptrdiff_t>(std::ssize(icons), kLegacyIconCount);
        sets.WarcraftImageList.assign(std::move_iterator(firstWarcraft), std::move_iterator(icons.end()));
        icons.erase(firstWarcraft, icons.end());
        sets.LegacyImageList = std::move(icons);
    }
}

} // namespace

void LoadIcons(Runtime& rt, IconSets& sets, std::string_view fileName) {
    const std::string path = PathOf(rt, fileName);
    if (!FileExists(path)) {
        AddChat(rt, kRed, fmt::format("{} not found!", fileName));
        return;
    }
    IconFile file =
        ReadIconFile(ReadFile(path).value_or(""), fileName == kClassicFile ? IconLayout::Classic : IconLayout::Even);
    if (file.fault == IconFault::Unreadable)
        AddChat(rt, kRed, fmt::format("Error reading {}!", fileName));
    if (file.fault == IconFault::InvalidImageData)
        AddChat(rt, kRed, fmt::format("Warning: {} contains invalid image data!", fileName));
    // Icons that were read despite a fault are still stored; only an empty result keeps the old
    // set.
    if (file.icons.empty())
        return;
    Store(sets, fileName, std::move(file.icons));
    RedrawWindowNow(rt.core, rt.display.ChannelList());
}

void LoadStartupIcons(Runtime& rt, IconSets& sets) {
    // The check here keeps a missing file silent, as `LoadIcons` would report it.
    for (const std::string_view fileName : {kMainFile, kClassicFile})
        if (FileExists(PathOf(rt, fileName)))
            LoadIcons(rt, sets, fileName);
}

} // namespace qerl::ui
