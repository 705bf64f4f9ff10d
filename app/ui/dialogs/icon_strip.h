#pragma once

#include "app/ui/icons/icon_sets.h"

#include <QPixmap>
#include <QWidget>

namespace qerl::ui {

/// Scrolls every picture of the user lists from right to left, and rests while the pointer is on it.
class IconStrip final : public QWidget {
public:
    IconStrip(TimerTable& timers, const IconSets& sets, QWidget* parent);

    /// For good. The timer outlives this widget, so its window calls this when it closes.
    void Stop();

private:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    void DrawStrip(const IconSets& sets);
    void Run();
    void AboutAnimationProc();

    TimerTable& timers_;
    QPixmap strip_;
    int AnimationLength = 0;
    int AnimationPos = 0;
    bool AnimationEnabled = true;
};

} // namespace qerl::ui
