#pragma once

#include "app/ui/dialogs/dialog_window.h"

#include <QCheckBox>

namespace qerl::ui {

/// Asks whether to join, or help found, a clan. An invitation that runs out gets no answer.
class frmClanInvitation final : public DialogWindow {
public:
    frmClanInvitation(Session& session, QWidget& mainWindow, bncs::ClanInvitation invitation);

private:
    void Unload() override;
    QLabel* MakeTitle();
    void CountDown();
    void Answer(bool accepted);

    const bncs::ClanInvitation invitation_;
    QLabel* const lblCountdown = MakeLabel({}, "lblCountdown");
    QCheckBox* const chkTimeoutClose = Make<QCheckBox>("chkTimeoutClose");
    QPushButton* const accept_ = MakeButton("cmdClose0", "Accept", [this] { Answer(true); });
    QPushButton* const decline_ = MakeButton("cmdClose1", "Decline", [this] { Answer(false); });
    std::unique_ptr<Timer> tmrCountdown = rt_.clock.MakeTimer();
    int CountdownTicks = 0;
};

} // namespace qerl::ui
