#pragma once

#include <QRect>

#include <functional>
#include <string>

class QWidget;

// Tooltips are plain text, whatever they hold. A control has one at most; setting another replaces it.
namespace qerl::ui {

struct Tip {
    std::string text; // empty for no tip
    QRect area;       // the part of the control that it describes; empty for all of it
};

/// Asked whenever the pointer comes to rest on the control.
using TipSource = std::function<Tip(QPoint)>;

void SetListToolTip(QWidget& control, int milliseconds, TipSource source);
/// The help text of a dialog's field.
void SetControlToolTip(QWidget& control, std::string text);
/// Brings the control's tip up to date, if it is on screen.
void RenewToolTip(QWidget& control);

} // namespace qerl::ui
