#pragma once

#include "app/ui/dialogs/dialog_window.h"

namespace qerl::ui {

/// The news and the message of the day, as they stood when the window opened.
class frmNews final : public DialogWindow {
public:
    frmNews(Session& session, QWidget& mainWindow);

private:
    TextView* MakeFilledPane(const QString& name, std::string_view utf8, std::string_view whenEmpty);
};

} // namespace qerl::ui
