#include "tests/e2e/driver/driver.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace qerl::driver {
namespace {

/// The open popup, or else the menu or menu bar that the request names.
QWidget& RootMenu(const Request& request) {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? *popup : Target(request);
}

/// The actions that lead to the item, through submenus if need be. Empty when there is no such item.
QList<QAction*> WayTo(const QWidget& menu, const QString& caption) {
    for (QAction* action : menu.actions())
        if (action->isVisible() && Caption(action->text()) == caption)
            return {action};
    for (QAction* action : menu.actions())
        if (const auto rest = action->menu() ? WayTo(*action->menu(), caption) : QList<QAction*>(); !rest.isEmpty())
            return QList{action} + rest;
    return {};
}

/// Highlights the item, which opens its submenu. Returns the menu that the keyboard then works.
QWidget* Highlight(QWidget* menu, QAction* action) {
    if (!action->isEnabled() || !action->isVisible())
        throw Refusal(Caption(action->text()) + " is hidden or disabled");
    if (auto* bar = qobject_cast<QMenuBar*>(menu))
        bar->setActiveAction(action);
    else if (auto* popup = qobject_cast<QMenu*>(menu))
        popup->setActiveAction(action);
    return action->menu() ? action->menu() : menu;
}

QJsonArray Describe(const QWidget& menu) {
    QJsonArray items;
    for (const QAction* action : menu.actions())
        if (action->isVisible() && !action->isSeparator())
            items.append(QJsonObject{{"text", Caption(action->text())},
                                     {"enabled", action->isEnabled()},
                                     {"checked", action->isChecked()},
                                     {"items", action->menu() ? Describe(*action->menu()) : QJsonArray()}});
    return items;
}

} // namespace

QJsonValue MenuItems(const Request& request) {
    return Describe(RootMenu(request));
}

QJsonValue Choose(const Request& request) {
    QWidget* menu = &RootMenu(request);
    const QAction* last = nullptr;
    for (const QJsonValue caption : request["captions"].toArray()) {
        const QList<QAction*> way = WayTo(*menu, caption.toString());
        if (way.isEmpty())
            throw Refusal("there is no menu item " + caption.toString());
        for (QAction* action : way)
            menu = Highlight(menu, action);
        last = way.last();
    }
    if (last && !last->menu())
        QTest::keyClick(menu, Qt::Key_Return);
    return {};
}

} // namespace qerl::driver
