#include "app/ui/dialogs/icon_strip.h"

#include "app/ui/icons/icon_lookup.h"
#include "app/ui/icons/pictures.h"
#include "app/ui/look.h"

#include <algorithm>

namespace qerl::ui {
namespace {

constexpr QSize kStripSize{6000, 30}; // icons that do not fit are left out
constexpr int kStripTop = 3;
constexpr int kTrailingBand = 64;
constexpr int kFrameInterval = 100;
constexpr int kPixelsPerFrame = 3;
constexpr int kGapBeforeRestart = 50;
constexpr int kRestartPosition = 10;

constexpr int kBarsStep = 25;
constexpr int kBarsTop = 5;
constexpr int kIconStep = 32;
constexpr QRect kIconPlace{0, 4, kIconWidth, kIconHeight};

constexpr struct {
    Icons IconSets::* icons;
    int step;
    QRect place;
} kSets[] = {
    {&IconSets::ImageList, kIconStep, kIconPlace},
    {&IconSets::StatImageList, kIconStep, kIconPlace},
    {&IconSets::LegacyImageList, kIconStep, kIconPlace},
    {&IconSets::WarcraftImageList, 35, {0, 2, kWarcraftIconWidth, kWarcraftIconHeight}},
};

} // namespace

IconStrip::IconStrip(TimerTable& timers, const IconSets& sets, QWidget* parent) : QWidget(parent), timers_(timers) {
    setFixedHeight(kStripSize.height());
    DrawStrip(sets);
    Run();
}

void IconStrip::DrawStrip(const IconSets& sets) {
    strip_ = QPixmap(kStripSize * devicePixelRatio());
    strip_.setDevicePixelRatio(devicePixelRatio());
    strip_.fill(ToQColor(kBlack));
    QPainter painter(&strip_);
    int x = 0;
    for (int pingClass = 1; pingClass <= kPlugInsteadOfBars; ++pingClass) {
        x += pingClass == kPlugInsteadOfBars ? kIconStep : kBarsStep;
        DrawLagBars(painter, {x, kBarsTop}, pingClass);
    }
    for (const auto& set : kSets) {
        for (const Icon& icon : sets.*set.icons) {
            x += set.step;
            DrawIcon(painter, set.place.translated(x, 0), icon);
        }
    }
    AnimationLength = std::min(x + kTrailingBand, kStripSize.width());
}

void IconStrip::Run() {
    if (AnimationEnabled)
        timers_.StartTimer(kFrameInterval, TimerId::AboutAnimation, [this] { AboutAnimationProc(); });
}

void IconStrip::Stop() {
    AnimationEnabled = false;
    timers_.StopTimer(TimerId::AboutAnimation);
}

void IconStrip::AboutAnimationProc() {
    AnimationPos += kPixelsPerFrame;
    if (AnimationPos > width() + AnimationLength + kGapBeforeRestart)
        AnimationPos = kRestartPosition;
    update();
}

void IconStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(kBlack));
    painter.drawPixmap(width() - AnimationPos, kStripTop, strip_);
}

void IconStrip::enterEvent(QEnterEvent*) {
    timers_.StopTimer(TimerId::AboutAnimation);
}

void IconStrip::leaveEvent(QEvent*) {
    Run();
}

} // namespace qerl::ui
