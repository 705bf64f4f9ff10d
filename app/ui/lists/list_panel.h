#pragma once

#include "app/ui/captions.h"
#include "app/ui/icons/icon_sets.h"
#include "app/ui/lists/popups.h"
#include "app/ui/lists/user_list_model.h"
#include "app/ui/lists/user_list_view.h"
#include "app/ui/session.h"

#include <QLabel>
#include <QStackedWidget>

namespace qerl::ui {

/// The three user lists, of which one shows at a time, and the caption strip that switches between them.
class ListPanel final : public QStackedWidget {
public:
    /// The strip is a child of the window too, which lays the two out apart.
    ListPanel(Session& session, QWidget* window);

    /// Needs the settings.
    void Load();
    /// Cheap: the strip catches up once, when the event loop next runs.
    void UpdateListCaption();
    /// Goes on to the next list whose connection stands.
    void txtChannel_Click();
    UserList SelectedUserList() const { return static_cast<UserList>(currentIndex()); }

    IconSets icons;
    UserListModel<ChannelRow> channelRows;
    UserListModel<BotNetRow> botNetRows;
    UserListModel<IRCRow> ircRows;

    QLabel* const txtChannel;
    UserListView* const lvwChannel = new UserListView("lvwChannel", channelRows, this);
    UserListView* const lvwBotnet = new UserListView("lvwBotnet", botNetRows, this);
    UserListView* const lvwIRC = new UserListView("lvwIRC", ircRows, this);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void SetUpStrip();
    void SetUpPainters();
    void SetUpMouse();
    void DrawCaption();
    PopupHandler HandlerFor(const QPersistentModelIndex& row);

    Session& session_;
    Runtime& rt_;
    QTimer captionTimer_;
};

} // namespace qerl::ui
