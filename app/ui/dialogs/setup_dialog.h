#pragma once

#include "app/ui/dialogs/dialog_window.h"
#include "app/ui/dialogs/setup_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

namespace qerl::ui {

/// A grid of settings, filled from the profile when it opens and written back, all or nothing, by OK.
class SetupDialog final : public DialogWindow {
public:
    SetupDialog(Session& session, QWidget& mainWindow, SetupForm form);

    /// Draws the eye to the action list, until that gets the focus.
    void StartFlashing();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Unload() override;

    QWidget* MakeFrame(std::size_t frame);
    void AddRow(QGridLayout& grid, std::size_t index);
    QWidget* MakeEditor(std::size_t index, const QString& text);
    QWidget* MakeUnmaskButton(QLineEdit& box);
    void AddSwitch(QGridLayout& grid, std::size_t index);
    void AddActions(QBoxLayout& column);

    Typed TypedTexts() const;
    /// False, with the warning printed and the focus in the row, when a row refuses its text.
    bool StoreInto(ProfileSettings& settings);
    void Save();
    void StopFlashing();

    const SetupForm form_;
    std::vector<QWidget*> editors_{form_.rows.size()};
    std::vector<QCheckBox*> switches_{form_.switches.size()};
    int unmaskButtons_ = 0;
    QComboBox* cboOptions = nullptr;
    std::unique_ptr<Timer> tmrFlash = rt_.clock.MakeTimer();
    int flashTicks_ = 0;
};

} // namespace qerl::ui
