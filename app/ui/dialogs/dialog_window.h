#pragma once

#include "app/ui/session.h"
#include "app/ui/text_view.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qerl::ui {

/// What the dialogs share: their font, the making of their controls, and dying when they close.
class DialogWindow : public QDialog {
protected:
    /// The least size of the windows that hold text panes.
    static constexpr QSize kLeastPaneWindow{354, 370};

    /// `name` is the object name, by which plug-ins and accessibility tools find a window or a control.
    DialogWindow(Session& session, QWidget& mainWindow, const QString& name, std::string_view title);

    /// Runs once, however the window was closed; not when the program's end destroys it.
    virtual void Unload() {}
    /// Keeps the bit of `OpenWindowFlags` set until the window closes.
    void RaiseFlag(WindowFlag flag);

    template <class Control>
    Control* Make(const QString& name) {
        auto* control = new Control(this);
        control->setObjectName(name);
        return control;
    }

    /// Never interprets markup.
    QLabel* MakeLabel(std::string_view text, const QString& name = {});
    QPushButton* MakeButton(const QString& name, std::string_view caption, std::function<void()> action);
    QComboBox* MakeChooser(const QString& name, const std::vector<std::string_view>& choices);
    TextView* MakePane(const QString& name);

    Session& session_;
    Runtime& rt_;

private:
    std::uint32_t flag_ = 0;
};

/// The buttons, flush right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);
/// Colours the part of a chooser that shows while it is closed.
void SetFace(QComboBox& chooser, const QColor& color);

/// A peer's text of several lines, with each line cleaned and ended by LF alone.
std::string CleanLines(const CoreLibrary& core, std::string_view text);
/// Shows a peer's text in white, from its beginning.
void FillPane(const CoreLibrary& core, TextView& pane, std::string_view text);

} // namespace qerl::ui
