/*
 * Stacks the channel, botnet and IRC lists, shows one at a time and ties each to its rows, painter
 * and mouse actions. The constructor wires the strip and the mouse; `Load` must follow once the
 * settings are there, as the painters' fonts come from them. A list's index in the stack is also
 * its `UserList` value and its place in `offered`, so the three orders have to agree. Menu choices
 * and double clicks both end in the function that `HandlerFor` makes.
 */
#include "app/ui/lists/list_panel.h"

#include "app/bncs/chat/send_chat.h"
#include "app/botnet/descriptions.h"
#include "app/commands/dispatcher.h"
#include "app/ui/guarded.h"
#include "app/ui/lists/row_painters.h"
#include "app/ui/lists/tip_texts.h"
#include "app/ui/tool_tips.h"

#include <QMouseEvent>

namespace qerl::ui {
namespace {

constexpr int kStripTipDuration = 10'000;
constexpr int kStripMargin = 3;

} // namespace

ListPanel::ListPanel(Session& session, QWidget* window)
    : QStackedWidget(window),
      channelRows(session.rt.lists.channel, session.rt.settings),
      botNetRows(session.rt.lists.botnet, session.rt.settings),
      ircRows(session.rt.lists.irc, session.rt.settings),
      txtChannel(new QLabel(window)),
      session_(session),
      rt_(session.rt) {
    for (QWidget* list : {lvwChannel, lvwBotnet, lvwIRC})
        addWidget(list);
    setFixedWidth(kListWidth);
    SetUpStrip();
    SetUpMouse();
}

void ListPanel::Load() {
    if (!rt_.settings.DisableOwnerdrawn)
        SetUpPainters();
    LoadStartupIcons(rt_, icons);
}

void ListPanel::UpdateListCaption() {
    // The timer has no interval, so it fires when the event loop next runs, and calls made until
    // then add nothing.
    if (!captionTimer_.isActive())
        captionTimer_.start();
}

void ListPanel::txtChannel_Click() {
    const bool offered[] = {true, rt_.botnet.BotNetLoggedOn, rt_.irc.IRCRegistered && rt_.settings.IRCChannelList};
    int next = currentIndex();
    // The channel list is on offer at all times, so the loop ends. From index 0 without a botnet
    // login it skips 1 and stops at 2 if the IRC list is offered, else back at 0.
    do
        next = (next + 1) % count();
    while (!offered[next]);
    setCurrentIndex(next);
    DrawCaption();
}

bool ListPanel::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        txtChannel_Click();
    // Returning false lets the label handle the event as well.
    return false;
}

void ListPanel::SetUpStrip() {
    txtChannel->setObjectName("txtChannel");
    txtChannel->setFixedWidth(kListWidth);
    txtChannel->setMargin(kStripMargin);
    // Keeps Qt from reading a caption with angle brackets as markup.
    txtChannel->setTextFormat(Qt::PlainText);
    txtChannel->setAlignment(Qt::AlignCenter);
    txtChannel->setFrameShape(QFrame::StyledPanel);
    txtChannel->installEventFilter(this);
    SetListToolTip(*txtChannel, kStripTipDuration, [this](QPoint) { return Tip{GetChannelToolTip(session_)}; });
    captionTimer_.setSingleShot(true);
    captionTimer_.callOnTimeout(this, &ListPanel::DrawCaption);
}

void ListPanel::SetUpPainters() {
    const RowFonts fonts(rt_.settings);
    lvwChannel->SetPainter(fonts, [this](RowCanvas& canvas, const QModelIndex& row) {
        DrawChannelUser(canvas, rt_, icons, *channelRows.RowAt(row));
    });
    lvwBotnet->SetPainter(fonts, [this](RowCanvas& canvas, const QModelIndex& row) {
        DrawBotNetUser(canvas, session_.botnet, *botNetRows.RowAt(row));
    });
    lvwIRC->SetPainter(
        fonts, [this](RowCanvas& canvas, const QModelIndex& row) { DrawIRCUser(canvas, rt_, *ircRows.RowAt(row)); });
}

void ListPanel::SetUpMouse() {
    lvwChannel->SetRowTips(
        [this](const QModelIndex& row) { return GetChannelUserToolTip(session_.bncs, *channelRows.RowAt(row)); });
    lvwBotnet->SetRowTips([this](const QModelIndex& row) {
        return botnet::GetBotNetUserToolTip(session_.botnet, BotNetHandle(*botNetRows.RowAt(row)));
    });
    lvwChannel->SetPopup([this](const QModelIndex& row, QPoint place) {
        MakeChannelPopup(rt_, *channelRows.RowAt(row), HandlerFor(row), this)->popup(place);
    });
    lvwBotnet->SetPopup([this](const QModelIndex& row, QPoint place) {
        MakeBotNetPopup(*botNetRows.RowAt(row), HandlerFor(row), this)->popup(place);
    });
    // This list has no popup; a double click asks for a whois through the same handler and does
    // not count as activity. Rows without a nick are passed over.
    connect(lvwIRC, &QListView::doubleClicked, this, [this](const QModelIndex& row) {
        if (const IRCRow* user = ircRows.RowAt(row); user && !user->nick.empty())
            HandlerFor(row)({PopupChoice::Route::Command, "irc whois " + user->nick, false});
    });
}

void ListPanel::DrawCaption() {
    // The margin of a `QLabel` lies inside its contents rectangle, so it is taken off on both
    // sides.
    const int room = txtChannel->contentsRect().width() - 2 * kStripMargin;
    const QString caption = ToShownText(ListCaption(rt_, SelectedUserList()));
    txtChannel->setText(txtChannel->fontMetrics().elidedText(caption, Qt::ElideMiddle, room));
    RenewToolTip(*txtChannel);
}

// A menu stays open while the lists go on changing, so the row is held as a persistent index,
// which turns invalid when its row is removed. A plain index could by then point to another user.
PopupHandler ListPanel::HandlerFor(const QPersistentModelIndex& row) {
    return [this, row](const PopupChoice& choice) {
        if (!row.isValid()) // the user has left while the menu was open
            return;
        // Noted before the line is sent, so the choice counts as input even if sending fails.
        if (choice.isActivity && rt_.bnet.InChat)
            rt_.LastInputTime = GetPreciseTicks(rt_);
        Guarded(rt_, [&] {
            if (choice.route == PopupChoice::Route::Chat)
                bncs::SendChat(session_.bncs, choice.line);
            else
                commands::ProcessCommand(session_.commands, choice.line);
        });
    };
}

} // namespace qerl::ui
