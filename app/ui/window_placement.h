#pragma once

#include "app/foundation/runtime.h"

class QWidget;

namespace qerl::ui {

/// Places the main window as the profile says, and returns the "Window options" that it found.
int RestoreWindowPosition(const Runtime& rt, QWidget& window);
void SaveWindowPosition(Runtime& rt, const QWidget& window, int windowOptions);

/// How every other window is placed.
void CenterOnScreen(QWidget& window);

} // namespace qerl::ui
