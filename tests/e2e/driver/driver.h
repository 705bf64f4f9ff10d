#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

#include <stdexcept>

// Works a program's windows on behalf of a test. Knows Qt and object names, and nothing of the program.
namespace qerl::driver {

using Request = QJsonObject;

struct Refusal : std::runtime_error {
    explicit Refusal(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// The widget that the request's "path" leads to. Each step is an object name, a class name, a window title or a
/// button's caption, and is looked for inside the step before it. A visible match goes before a hidden one.
QWidget& Target(const Request& request);

template <class Widget>
Widget& TargetAs(const Request& request) {
    QWidget& target = Target(request);
    if (auto* widget = qobject_cast<Widget*>(&target))
        return *widget;
    throw Refusal(target.objectName() + " is no " + Widget::staticMetaObject.className());
}

/// A caption as it reads: without the mark of its mnemonic and without its shortcut.
QString Caption(const QString& text);

QJsonValue Windows(const Request& request);
QJsonValue Text(const Request& request);
QJsonValue Runs(const Request& request);
QJsonValue Rows(const Request& request);
QJsonValue Property(const Request& request);
QJsonValue Grab(const Request& request);

QJsonValue Type(const Request& request);
QJsonValue Press(const Request& request);
QJsonValue Click(const Request& request);
QJsonValue ToolTip(const Request& request);
QJsonValue Set(const Request& request);
QJsonValue Close(const Request& request);

QJsonValue MenuItems(const Request& request);
QJsonValue Choose(const Request& request);

} // namespace qerl::driver
