#pragma once

#include "app/ui/captions.h"
#include "app/ui/input_line.h"
#include "app/ui/session.h"
#include "app/ui/text_view.h"
#include "app/ui/tray_icon.h"
#include "app/ui/user_list_model.h"

#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QStackedWidget>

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
    void UpdateListCaption();
    void ShowSpamIndicator(std::string_view text);

    UserListModel<ChannelRow> channelRows;
    UserListModel<BotNetRow> botNetRows;
    UserListModel<IRCRow> ircRows;

    // Owned by the window, as its children.
    TextView* const rtbChat;
    InputLine* const txtSend;
    QLabel* const txtChannel = new QLabel(this);
    QListView* const lvwChannel = new QListView(this);
    QListView* const lvwBotnet = new QListView(this);
    QListView* const lvwIRC = new QListView(this);

private:
    void SetUpLists();
    void LayOut();
    void ApplyLook();

    Session& session_;
    Runtime& rt_;
    QStackedWidget* const lists_ = new QStackedWidget(this);
    std::unique_ptr<TrayIcon> trayIcon_;
    std::string spamIndicator_;
    int windowOptions_ = 0;
};

} // namespace qerl::ui
