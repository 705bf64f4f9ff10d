#pragma once

#include "app/ui/input_line.h"
#include "app/ui/lists/list_panel.h"
#include "app/ui/menu_bar.h"
#include "app/ui/text_view.h"
#include "app/ui/tray_icon.h"

#include <QMainWindow>

namespace qerl::ui {

/// The main window. Its pane takes lines from the moment it is constructed; `Load` needs the settings.
class frmMain final : public QMainWindow {
public:
    explicit frmMain(Session& session);

    void Load();
    /// Says goodbye, and saves the history and the window's place.
    void Unload();

    void UpdateCaption();
    void UpdateTrayIcon();
    void UpdateInputHint();
    /// Stands in for the hint, until the text has not changed for a while or the user types.
    void ShowSpamIndicator(std::string_view text);

    // Owned by the window, as its children.
    TextView* const rtbChat;
    InputLine* const txtSend;
    ListPanel* const lists;
    MenuBar* const menus;

private:
    void closeEvent(QCloseEvent* event) override;
    void HideSpamIndicator();
    void LayOut();
    void ApplyLook();

    Runtime& rt_;
    std::unique_ptr<TrayIcon> trayIcon_;
    std::string spamIndicator_;
    std::unique_ptr<Timer> spamIndicatorTimer_ = rt_.clock.MakeTimer(); // runs while it shows
    int windowOptions_ = 0;
};

} // namespace qerl::ui
