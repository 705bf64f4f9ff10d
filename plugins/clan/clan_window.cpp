/*
 * Shows the clan dialog: one of two pages, depending on whether the session is in a clan, beside
 * the member list. The constructor lays out and connects the widgets before it requests the
 * message of the day and the member list. ShowMotd fills the message box and ForgetClan empties
 * it, while motdKnown_ records whether its text may be sent, which SaveAndClose checks. What is
 * visible and enabled follows from the session, but only when UpdateClanWindow runs, so it has to
 * be called after a change of clan or rank.
 */
#include "plugins/clan/clan_window.h"

#include "platform/qt/qt_text.h"
#include "plugins/clan/confirm.h"
#include "plugins/clan/requests.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QUrl>

namespace tovrel {
namespace {

constexpr QSize kWindowSize(660, 400);
constexpr const char* kRulesAddress = "https://classic.battle.net/war3/ladder/war3-ladder-info-clans.aspx";
constexpr const char* kNoClanText =
    "You are currently not a member of any Warcraft III clan.\n\n"
    "Warcraft III clans are groups of players who wish to affiliate together led by a Chieftain.  Battle.net provides "
    "clans with their own private channels, profiles, as well as a ladder to rate the overall play of the clan.  Each "
    "clan has a name and a unique clan abbreviation.\n\n"
    "Additional information about clans is available here:";

// The label has no parent yet; adding it to a page's layout gives it to that page, which then
// deletes it.
QLabel* MakeLabel(const char* text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QVBoxLayout& MakeColumn(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins({});
    return *column;
}

} // namespace

ClanWindow::ClanWindow(Session& session, QWidget* mainWindow)
    : QDialog(mainWindow), members(new MemberView(session, this)), session_(session) {
    setWindowTitle("Clan Management");
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    QFont tahoma("Tahoma", 12);
    tahoma.setStyleHint(QFont::SansSerif);
    setFont(tahoma);
    motd_->setObjectName("txtMotd");
    motd_->setTabChangesFocus(true);
    LayOut();
    ConnectButtons();
    RequestClanMotd(session);
    RequestMemberList(session);
    UpdateClanWindow();
}

void ClanWindow::LayOut() {
    QVBoxLayout& clan = MakeColumn(clanPage_);
    clan.addWidget(MakeLabel("Clan Chieftains may completely disband the clan here:"));
    clan.addWidget(disband_, 0, Qt::AlignHCenter);
    clan.addWidget(MakeLabel("Clan Message of the Day:"));
    clan.addWidget(motd_, 1);

    QVBoxLayout& noClan = MakeColumn(noClanPage_);
    noClan.addWidget(MakeLabel(kNoClanText));
    noClan.addWidget(rules_, 0, Qt::AlignHCenter);
    noClan.addStretch();

    auto* grid = new QGridLayout(this);
    // Both pages share the same cells, since UpdateClanWindow shows one and hides the other.
    grid->addWidget(clanPage_, 0, 0, 1, 2);
    grid->addWidget(noClanPage_, 0, 0, 1, 2);
    grid->addWidget(ok_, 1, 0);
    grid->addWidget(cancel_, 1, 1);
    // Spans both rows, so the list runs beside the page and the buttons. Its stretch of 2 against
    // 1 + 1 gives it about half of the extra width.
    grid->addWidget(members, 0, 2, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 2);
    resize(kWindowSize);
}

void ClanWindow::ConnectButtons() {
    // A QPushButton in a dialog is an auto-default button, which Enter could press; here that
    // might disband the clan or save.
    for (QPushButton* button : {disband_, rules_, ok_, cancel_})
        button->setAutoDefault(false);
    connect(motd_, &QPlainTextEdit::textChanged, this, [this] { motdKnown_ = true; });
    connect(ok_, &QPushButton::clicked, this, [this] { SaveAndClose(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(rules_, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(kRulesAddress)); });
    connect(disband_, &QPushButton::clicked, this, [this] {
        Confirm(*this, "Disband Clan", "Are you sure you want to disband your clan?",
                [this] { RequestDisband(session_); });
    });
}

void ClanWindow::SaveAndClose() {
    // Without this, OK pressed before the message is known would replace the clan's message with
    // an empty one. Qt parts lines with \n alone, so "a\nb" is sent as "a\r\nb".
    if (motdKnown_)
        SetClanMotd(session_, qerl::FromQString(motd_->toPlainText().replace('\n', "\r\n")));
    accept();
}

void ClanWindow::UpdateClanWindow() {
    clanPage_->setVisible(session_.InClan());
    noClanPage_->setVisible(!session_.InClan());
    disband_->setEnabled(session_.clan.ownRank >= kLeader);
    motd_->setEnabled(session_.IsOfficer());
    // Without officer rank, Cancel is the button left for closing the dialog.
    ok_->setEnabled(session_.IsOfficer());
}

void ClanWindow::ShowMotd(std::string_view text) {
    motd_->setPlainText(qerl::ToQString(text));
    // Set here as well, so that an empty message counts as known even if the box reports no
    // change.
    motdKnown_ = true;
}

void ClanWindow::ForgetClan() {
    members->clear();
    motd_->clear();
    // Must follow clear(), whose textChanged signal can set the flag to true again.
    motdKnown_ = false;
    UpdateClanWindow();
}

} // namespace tovrel
