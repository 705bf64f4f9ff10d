#include "app/profile/settings.h"
#include "app/ui/window_placement.h"
#include "tests/support/world.h"

#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct Placement : testing::Test, World {
    Placement() { profile::ProfileKey(rt).CreateKey(); }

    QRect Restored() {
        QWidget window;
        ui::RestoreWindowPosition(rt, window);
        return window.geometry();
    }
};

TEST_F(Placement, ComesBackUnlessItIsOffScreenOrTooSmall) {
    QWidget window;
    window.setGeometry(30, 40, 650, 400);
    ui::SaveWindowPosition(rt, window, 0);
    EXPECT_EQ(Restored(), window.geometry());

    const int screenWidth = window.screen()->virtualSize().width();
    profile::SaveValues(
        rt, {{"Window position X", StoredValue::Dword(screenWidth * 15)}, {"Window size X", StoredValue::Dword(8999)}});
    EXPECT_EQ(Restored(), QRect(25, 40, screenWidth - 50, 400));
}

} // namespace
} // namespace qerl::test
