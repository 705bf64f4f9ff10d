#pragma once

#include "app/commands/session.h"

class QWidget;

namespace qerl::ui {

/// Of the files dropped on the control, loads the plug-ins and sends the others as text. Ignores any other drop.
void AcceptFileDrops(QWidget& control, commands::Session& session);

} // namespace qerl::ui
