/*
 * Turns a request's path into one widget. Target gathers the candidates for a step, drops those
 * that Matches rejects, and takes the one with the highest Prominence as the place to search for
 * the next step.
 */
#include "tests/e2e/driver/driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>

#include <algorithm>

namespace qerl::driver {
namespace {

bool Matches(const QWidget& widget, const QString& name) {
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return widget.objectName() == name || widget.inherits(name.toLatin1().constData()) ||
           (widget.isWindow() && widget.windowTitle() == name) || (button && Caption(button->text()) == name);
}

/// Of several matches, the one that a user would reach for.
int Prominence(const QWidget* widget) {
    // Visibility outweighs the modal window: a visible widget elsewhere scores 2, a hidden one in
    // the modal dialog 1, a visible one there 3.
    return 2 * widget->isVisible() + (widget->window() == QApplication::activeModalWidget());
}

} // namespace

QString Caption(const QString& text) {
    // "&Save\tCtrl+S" becomes "Save", and a doubled "&&" leaves one "&".
    return text.section('\t', 0, 0).replace(QRegularExpression("&(.)"), "\\1");
}

QWidget& Target(const Request& request) {
    QWidget* found = nullptr;
    for (const QJsonValue step : request["path"].toArray()) {
        QWidgetList matches = found ? found->findChildren<QWidget*>() : QApplication::allWidgets();
        matches.removeIf([&](const QWidget* widget) { return !Matches(*widget, step.toString()); });
        if (matches.isEmpty())
            throw Refusal("there is no " + step.toString());
        found = *std::ranges::max_element(matches, {}, Prominence);
    }
    if (!found)
        throw Refusal("no widget was named");
    return *found;
}

} // namespace qerl::driver
