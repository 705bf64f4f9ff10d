#pragma once

#include "app/ui/dialogs/dialog_window.h"
#include "app/ui/dialogs/icon_strip.h"

namespace qerl::ui {

class frmAbout final : public DialogWindow {
public:
    frmAbout(Session& session, QWidget& mainWindow, const IconSets& icons);

private:
    void Unload() override;

    IconStrip* const Picture1;
};

} // namespace qerl::ui
