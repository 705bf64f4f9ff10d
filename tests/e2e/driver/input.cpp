/*
 * Plays the user's part by sending Qt events straight to widgets. The mouse and tooltip operations
 * first ask SpotOf for a widget and a point in its coordinates, then send their events there; the
 * keyboard operations go to the named widget itself. Whatever cannot be done is thrown as a
 * Refusal, which Perform turns into the answer.
 */
#include "tests/e2e/driver/driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QMetaProperty>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

namespace qerl::driver {
namespace {

struct Spot {
    QPointer<QWidget> widget; // what is done there may delete it
    QPoint point;

    QPoint Global() const { return widget->mapToGlobal(point); }
};

QWidget& Usable(QWidget& widget) {
    if (!widget.isVisible() || !widget.isEnabled())
        throw Refusal(widget.objectName() + " is hidden or disabled");
    return widget;
}

Spot RowSpot(QAbstractItemView& view, int row) {
    const QModelIndex index = view.model()->index(row, 0);
    if (!index.isValid())
        throw Refusal("there is no row " + QString::number(row));
    // Scrolling comes first, because visualRect is relative to what the viewport shows at the
    // moment. The clipping below keeps the centre in view when the cell is wider than the
    // viewport.
    view.scrollTo(index);
    return {view.viewport(), view.visualRect(index).intersected(view.viewport()->rect()).center()};
}

Spot SpotOf(const Request& request) {
    QWidget* widget = &Usable(Target(request));
    if (request["row"].isDouble())
        return RowSpot(TargetAs<QAbstractItemView>(request), request["row"].toInt());
    // A scroll area gets the mouse events for its contents through its viewport, so "at" counts
    // from the viewport's corner.
    if (const auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        widget = area->viewport();
    if (request["at"].isArray())
        return {widget, {request["at"][0].toInt(), request["at"][1].toInt()}};
    constexpr int kInsideIndicator = 6; // a stretched box does not answer in its middle
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        return {widget, {kInsideIndicator, widget->height() / 2}};
    return {widget, widget->rect().center()};
}

void SendMouse(const Spot& spot, QEvent::Type type, Qt::MouseButton button) {
    // The press may already have deleted the widget, in which case the rest of the click is
    // dropped.
    if (!spot.widget)
        return;
    // The last button argument is the state after the event, so a release reports no button held.
    QMouseEvent event(type, spot.point, spot.Global(), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(spot.widget, &event);
}

} // namespace

QJsonValue Type(const Request& request) {
    QWidget& widget = Usable(Target(request));
    widget.setFocus();
    for (const QChar character : request["text"].toString()) {
        // Qt's key codes for Latin letters are those of the capitals: 'a' is sent as Key_A, with
        // the text "a" alongside to keep its case.
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &widget, key, QString(character), Qt::NoModifier);
    }
    return {};
}

QJsonValue Press(const Request& request) {
    const QKeyCombination keys = QKeySequence(request["keys"].toString())[0];
    if (keys.key() == Qt::Key_unknown)
        throw Refusal("there is no key " + request["keys"].toString());
    QTest::keyClick(&Usable(Target(request)), keys.key(), keys.keyboardModifiers());
    return {};
}

QJsonValue Click(const Request& request) {
    const Spot spot = SpotOf(request);
    const Qt::MouseButton button = request["right"].toBool() ? Qt::RightButton : Qt::LeftButton;
    SendMouse(spot, QEvent::MouseButtonPress, button);
    SendMouse(spot, QEvent::MouseButtonRelease, button);
    // Qt reports a double click as press, release, double click, release, so the second press is
    // replaced and not added.
    if (request["double"].toBool()) {
        SendMouse(spot, QEvent::MouseButtonDblClick, button);
        SendMouse(spot, QEvent::MouseButtonRelease, button);
    }
    // An event sent directly does not pass through the window system code that would add the
    // context menu request.
    if (button == Qt::RightButton && spot.widget) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, spot.point, spot.Global());
        QApplication::sendEvent(spot.widget, &event);
    }
    return {};
}

QJsonValue ToolTip(const Request& request) {
    const Spot spot = SpotOf(request);
    QHelpEvent event(QEvent::ToolTip, spot.point, spot.Global());
    QApplication::sendEvent(spot.widget, &event);
    return QToolTip::text();
}

QJsonValue Set(const Request& request) {
    QWidget& widget = Target(request);
    const QMetaObject& type = *widget.metaObject();
    const QByteArray name = request["property"].toString().toLatin1();
    // Without a name the class's user property is written, such as "checked" of a check box. An
    // unknown name yields an invalid property whose write fails, where setProperty would quietly
    // add a dynamic one.
    const QMetaProperty property =
        name.isEmpty() ? type.userProperty() : type.property(type.indexOfProperty(name.constData()));
    if (!property.write(&widget, request["value"].toVariant()))
        throw Refusal(widget.objectName() + " does not take that value");
    return {};
}

QJsonValue Close(const Request& request) {
    return Target(request).window()->close();
}

} // namespace qerl::driver
