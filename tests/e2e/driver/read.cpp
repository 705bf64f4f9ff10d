/*
 * Answers questions about what the program shows, as JSON. Apart from Windows, which lists the
 * visible top-level windows, the operations find their widget through Target and read its
 * properties, document or model, or paint it into a picture file. None of them asks that the
 * widget be visible or enabled.
 */
#include "tests/e2e/driver/driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>

namespace qerl::driver {

QJsonValue Windows(const Request&) {
    QJsonArray windows;
    // The position includes the window's frame, while the width and height leave it out.
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            windows.append(
                QJsonObject{{"name", window->objectName()},
                            {"class", window->metaObject()->className()},
                            {"title", window->windowTitle()},
                            {"geometry", QJsonArray{window->x(), window->y(), window->width(), window->height()}}});
    return windows;
}

QJsonValue Text(const Request& request) {
    const QWidget& widget = Target(request);
    // The first property that exists wins, even if it is empty: an empty line edit reads as "" and
    // not as its window title. Every widget has a windowTitle, which therefore has to stay last.
    for (const char* name : {"plainText", "text", "currentText", "windowTitle"})
        if (const QVariant text = widget.property(name); text.isValid())
            return text.toString();
    return {};
}

QJsonValue Runs(const Request& request) {
    const auto* document = Target(request).findChild<QTextDocument*>();
    if (!document)
        throw Refusal("that widget holds no document");
    QJsonArray lines;
    // One array a block, and an empty block still adds an empty array, so indexes match the lines
    // of the document. Text without a colour of its own reports black, #000000.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QJsonArray runs;
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat format = part.fragment().charFormat();
            runs.append(QJsonArray{part.fragment().text(), format.foreground().color().name(), format.fontItalic()});
        }
        lines.append(runs);
    }
    return lines;
}

QJsonValue Rows(const Request& request) {
    const QAbstractItemModel& model = *TargetAs<QAbstractItemView>(request).model();
    // A missing column or role reads as 0, which means the first column and Qt::DisplayRole.
    const int column = request["column"].toInt();
    QJsonArray rows;
    // Only top-level rows are read. A cell without data becomes null, so the positions still agree
    // with the model.
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(QJsonValue::fromVariant(model.index(row, column).data(request["role"].toInt())));
    return rows;
}

QJsonValue Property(const Request& request) {
    const QVariant value = Target(request).property(request["property"].toString().toLatin1().constData());
    if (!value.isValid())
        throw Refusal("there is no property " + request["property"].toString());
    return QJsonValue::fromVariant(value);
}

QJsonValue Grab(const Request& request) {
    // Without a widget, the whole screen: popups and tips included, where the platform can show them.
    const QPixmap picture =
        request["path"].toArray().isEmpty() ? QGuiApplication::primaryScreen()->grabWindow(0) : Target(request).grab();
    if (!picture.save(request["file"].toString())) // in the format that the name ends with
        throw Refusal("cannot write " + request["file"].toString());
    return {};
}

} // namespace qerl::driver
