/*
 * Builds the main window and ties the chat pane, input line, lists and menus together. The
 * constructor creates the controls and connects their signals; `Load` then arranges and fills
 * them, and `Unload` saves what should last. Changes in the chat pane drive the input hint and the
 * tray tip, so other code need not announce them. The hint is replaced by the spam indicator for
 * as long as its timer runs.
 */
#include "app/ui/main_window.h"

#include "app/commands/input_router.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/version.h"
#include "app/ui/file_drops.h"
#include "app/ui/history.h"
#include "app/ui/look.h"
#include "app/ui/program_icon.h"
#include "app/ui/theme.h"
#include "app/ui/window_placement.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace qerl::ui {
namespace {

constexpr int kMobileListHeight = 200;
constexpr int kSpamIndicatorDuration = 5000;

} // namespace

// The controls are declared before `rt_` and so are initialised before it, which is why they are
// given `session.rt`.
frmMain::frmMain(Session& session)
    : rtbChat(new TextView(session.rt.core, this)),
      txtSend(new InputLine(
          session.rt, [&session](std::string_view line) { commands::SendInputLine(session.commands, line, false); },
          this)),
      lists(new ListPanel(session, this)),
      menus(new MenuBar(session, this)),
      rt_(session.rt) {
    // Plug-ins and accessibility tools find the controls by these names.
    setObjectName("frmMain");
    rtbChat->setObjectName("rtbChat");
    txtSend->setObjectName("txtSend");
    setMenuBar(menus);
    AcceptFileDrops(*txtSend, session.commands);
    // Whatever changes the chat's target or the channel says so in the pane.
    connect(rtbChat, &TextView::textChanged, this, &frmMain::UpdateInputHint);
    connect(rtbChat, &TextView::textChanged, this, &frmMain::UpdateTrayIcon);
    connect(txtSend, &InputLine::textChanged, this, &frmMain::HideSpamIndicator);
}

void frmMain::Load() {
    setWindowIcon(ProgramIcon());
    UpdateCaption();
    // Must come before `ApplyLook`, which needs the central widget made here, and before the
    // window's place is restored, since it sets a size of its own.
    LayOut();
    ApplyLook();
    windowOptions_ = RestoreWindowPosition(rt_, *this);
    if (rt_.program.ShowTrayIcon)
        trayIcon_ = std::make_unique<TrayIcon>(*this);
    // Changes in the pane before this point found no icon, so the first tip is set here.
    UpdateTrayIcon();

    // Comes first so that the lines printed below follow the old history.
    LoadHistory(rt_, *rtbChat);
    // `fontInfo` tells the family really in use, not the one asked for.
    if (!IsFontAvailable(rt_.settings.UIFont))
        AddChat(rt_, kRed, fmt::format("Error loading font, using {}...", FromQString(rtbChat->fontInfo().family())));
    PrintVersion(rt_);
    lists->Load();
    UpdateInputHint();
    txtSend->setFocus();
}

void frmMain::Unload() {
    // With the icon gone, the line printed next no longer leads to a tip update.
    trayIcon_.reset();
    AddChat(rt_, kYellow, "Shutting down...");
    SaveHistory(rt_, *rtbChat);
    SaveWindowPosition(rt_, *this, windowOptions_);
}

void frmMain::UpdateCaption() {
    setWindowTitle(ToQString(WindowCaption(rt_)));
}

void frmMain::UpdateTrayIcon() {
    if (!trayIcon_)
        return;
    // Some trays take the tip for markup, and the server chooses the names in it.
    const QString tip = ToQString(TrayTip(rt_)).replace('<', u'\u2039').remove('\r');
    // Most new lines in the chat need not alter the tip, so the tray is bothered only when it
    // differs.
    if (tip != trayIcon_->toolTip())
        trayIcon_->setToolTip(tip);
}

void frmMain::ShowSpamIndicator(std::string_view text) {
    // Repeating the same text does not restart the timer, so the five seconds count from the last
    // change, and a hidden text stays hidden.
    if (spamIndicator_ == text)
        return;
    spamIndicator_ = text;
    if (text.empty())
        return HideSpamIndicator();
    // Started before the hint is updated, because the running timer is what makes
    // `UpdateInputHint` choose the indicator.
    spamIndicatorTimer_->Start(kSpamIndicatorDuration, [this] { HideSpamIndicator(); });
    UpdateInputHint();
}

void frmMain::HideSpamIndicator() {
    // Stopping the timer is what ends the indicator; the text is kept for comparison with the next
    // one.
    spamIndicatorTimer_->Stop();
    UpdateInputHint();
}

void frmMain::UpdateInputHint() {
    txtSend->setPlaceholderText(ToShownText(spamIndicatorTimer_->IsRunning() ? spamIndicator_ : InputHint(rt_)));
}

void frmMain::closeEvent(QCloseEvent*) {
    QCoreApplication::exit(); // whatever else is open; `quit` would first ask every window, a plug-in's too
}

void frmMain::LayOut() {
    setCentralWidget(new QWidget);
    setMinimumSize(640, 360);
    resize(900, 560);
    auto* grid = new QGridLayout(centralWidget());
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(5);
    // Mobile mode puts the caption and the lists side by side on top, with the chat and the input
    // line below across both columns. Otherwise the chat stands above the input line on the left,
    // and the caption above the lists on the right.
    if (rt_.settings.MobileMode) {
        lists->setFixedHeight(kMobileListHeight);
        grid->addWidget(lists->txtChannel, 0, 0, Qt::AlignCenter);
        grid->addWidget(lists, 0, 1);
        grid->addWidget(rtbChat, 1, 0, 1, 2);
        grid->addWidget(txtSend, 2, 0, 1, 2);
    } else {
        grid->addWidget(rtbChat, 0, 0, 2, 1);
        grid->addWidget(lists->txtChannel, 0, 1);
        grid->addWidget(lists, 1, 1, 2, 1);
        grid->addWidget(txtSend, 2, 0);
    }
    // Row 1 and column 0 hold the chat in both arrangements, so it gets the extra room.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
}

void frmMain::ApplyLook() {
    // Widgets inside inherit this font unless they set their own.
    centralWidget()->setFont(MakeFont(rt_.settings.UIFont, rt_.settings.UIFontSize));
    ApplyTheme(rt_.settings.BlackBackground);
}

} // namespace qerl::ui
