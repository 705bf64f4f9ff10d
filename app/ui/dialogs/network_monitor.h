#pragma once

#include "app/ui/dialogs/dialog_window.h"

namespace qerl::ui {

/// One log of traffic for each `MonitorChannel`. The connections trace only while this window exists.
class frmDebug final : public DialogWindow {
public:
    /// `choice` is the log to show, and follows the user's choice.
    frmDebug(Session& session, QWidget& mainWindow, int& choice);

    TextPane& Pane(MonitorChannel channel);

private:
    void Unload() override;

    std::array<TextView*, 4> rtbDebug{};
};

} // namespace qerl::ui
