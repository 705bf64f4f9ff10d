/*
 * Restores a window's place and size from the profile's stored values and saves them again. The
 * option that `RestoreWindowPosition` returns is of the kind that `SaveWindowPosition` takes: with
 * a fixed or designed placement nothing is written. Sizes and positions are stored in twips and
 * converted on the way in and out.
 */
#include "app/ui/window_placement.h"

#include "app/profile/settings.h"

#include <QScreen>
#include <QWidget>

namespace qerl::ui {
namespace {

enum WindowOption { kNormal = 0, kMaximized = 2, kFixedPlacement = 3, kDesignedPlacement = 4 };

constexpr int kTwipsPerPixel = 15; // the unit of the stored values
constexpr int kMargin = 25;
// In whole pixels this is 600 by 333.
constexpr QSize kLeastStoredTwips(9000, 5000);

QRect StoredGeometry(const clsRegistryRoutines& key, QSize screen) {
    const auto twips = [&](std::string_view name, int pixels) {
        return key.GetRegistryValue(name, StoredValue::Dword(pixels * kTwipsPerPixel)).number;
    };
    // A position below 1 or beyond the screen falls back to the margin: with a limit of 1920, a
    // stored 28800 is pixel 1920 and becomes 25.
    const auto edge = [&](std::string_view name, int limit) {
        const int stored = twips(name, kMargin);
        return stored < 1 || stored / kTwipsPerPixel >= limit ? kMargin : stored / kTwipsPerPixel;
    };
    const int left = edge("Window position X", screen.width());
    const int top = edge("Window position Y", screen.height());
    const int width = twips("Window size X", screen.width() - 2 * kMargin);
    const int height = twips("Window size Y", screen.height() - 4 * kMargin);
    // A size below the least gives way to one that fits the screen: 1920 wide with a left edge of
    // 25 makes 1870.
    return {left, top, width >= kLeastStoredTwips.width() ? width / kTwipsPerPixel : screen.width() - 2 * left,
            height >= kLeastStoredTwips.height() ? height / kTwipsPerPixel : screen.height() - 4 * top};
}

} // namespace

int RestoreWindowPosition(const Runtime& rt, QWidget& window) {
    const clsRegistryRoutines key = profile::ProfileKey(rt);
    const int options = key.GetRegistryValue("Window options").number;
    if (options == kDesignedPlacement)
        return options;

    // The virtual size spans all monitors of the desktop, so a place on a second one is accepted.
    const QSize screen = window.screen()->virtualSize();
    const QRect fixed(kMargin, kMargin, screen.width() - 2 * kMargin, screen.height() - 4 * kMargin);
    const QRect geometry = options < kFixedPlacement ? StoredGeometry(key, screen) : fixed;
    window.move(geometry.topLeft());
    window.resize(geometry.size().boundedTo(screen));
    // The normal geometry is set first, so that the window has it to return to.
    if (options == kMaximized)
        window.setWindowState(Qt::WindowMaximized);
    return options;
}

void SaveWindowPosition(Runtime& rt, const QWidget& window, int windowOptions) {
    if (windowOptions >= kFixedPlacement)
        return;
    const bool maximized = window.isMaximized();
    ValueChanges values{
        {"Window options", StoredValue::Dword(maximized && !window.isMinimized() ? kMaximized : kNormal)}};
    // A maximised window's geometry is not written, which keeps the stored normal one.
    if (!maximized) {
        values["Window position X"] = StoredValue::Dword(window.x() * kTwipsPerPixel);
        values["Window position Y"] = StoredValue::Dword(window.y() * kTwipsPerPixel);
        values["Window size X"] = StoredValue::Dword(window.width() * kTwipsPerPixel);
        values["Window size Y"] = StoredValue::Dword(window.height() * kTwipsPerPixel);
    }
    profile::SaveValues(rt, values);
}

void CenterOnScreen(QWidget& window) {
    // Half the window's size is taken from the middle of the area that task bars leave free.
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

} // namespace qerl::ui
