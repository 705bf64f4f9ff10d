#pragma once

#include <QIcon>

namespace qerl::ui {

/// A speech bubble with a Q, for the windows and the tray.
QIcon ProgramIcon();

} // namespace qerl::ui
