#include "app/ui/dialogs/clan_invitation.h"

#include "app/bncs/chat/clan.h"
#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/ui/look.h"

namespace qerl::ui {
namespace {

constexpr int kSecond = 1000;
constexpr int kExpiry = 30;
constexpr int kClosing = 35;
constexpr int kTitlePointSize = 14;
constexpr std::size_t kLongestName = 64; // a longer one could stretch the window past the screen

} // namespace

frmClanInvitation::frmClanInvitation(Session& session, QWidget& mainWindow, bncs::ClanInvitation invitation)
    : DialogWindow(session, mainWindow, "frmClanInvitation", "Clan Invitation"), invitation_(std::move(invitation)) {
    // A stranger chooses the moment: a key meant for the input line must not give the answer.
    setAttribute(Qt::WA_ShowWithoutActivating);
    accept_->setAutoDefault(false);
    decline_->setAutoDefault(false);

    lblCountdown->setAlignment(Qt::AlignCenter);
    chkTimeoutClose->setText("Close window on timeout (additional invitations are ignored while this window is open)");
    chkTimeoutClose->setChecked(true);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(MakeTitle());
    column->addWidget(lblCountdown);
    column->addWidget(chkTimeoutClose);
    column->addLayout(ButtonRow({accept_, decline_}));

    tmrCountdown->Start(kSecond, [this] { CountDown(); });
    CountDown();
}

QLabel* frmClanInvitation::MakeTitle() {
    const std::string title = fmt::format("{} [{}]", Mid(invitation_.clanName, 0, kLongestName),
                                          bncs::EscapeNulls(MakeDWORD(invitation_.tag)));
    QLabel* label = MakeLabel(CleanText(rt_.core, title), "lblClanTitle");
    label->setFont(MakeFont("Tahoma", kTitlePointSize));
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(kTitlePointSize);
    label->setAutoFillBackground(true);
    SetColors(*label, kWhite, kBlack);
    return label;
}

void frmClanInvitation::CountDown() {
    const int elapsed = CountdownTicks++;
    if (elapsed < kExpiry) {
        lblCountdown->setText(QString("Invitation will auto-decline in: %1").arg(kExpiry - elapsed));
    } else if (elapsed == kExpiry) {
        accept_->setEnabled(false);
        decline_->setEnabled(false);
        lblCountdown->setText("Expired");
    } else if (elapsed >= kClosing && chkTimeoutClose->isChecked()) {
        reject();
    }
}

void frmClanInvitation::Answer(bool accepted) {
    bncs::AnswerClanInvitation(session_.bncs, invitation_, accepted);
    accept();
}

void frmClanInvitation::Unload() {
    tmrCountdown->Stop();
}

} // namespace qerl::ui
