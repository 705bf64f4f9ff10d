/*
 * The menu is looked up by its caption on each call, so nobody keeps a pointer to a menu that
 * another plug-in may have deleted.
 */
#include "plugins/clan/plugins_menu.h"

#include <QMenu>

namespace tovrel {
namespace {

constexpr const char* kCaption = "&Plugins";

QMenu& GetPluginsMenu(QMenuBar& bar) {
    for (const QAction* entry : bar.actions())
        if (entry->menu() && entry->text() == kCaption)
            return *entry->menu();
    return *bar.addMenu(kCaption);
}

} // namespace

void AddPluginMenuItem(QMenuBar& bar, QAction& item) {
    GetPluginsMenu(bar).addAction(&item);
}

void RemovePluginMenuItem(QMenuBar& bar, QAction& item) {
    QMenu& menu = GetPluginsMenu(bar);
    menu.removeAction(&item);
    // Deleting the menu also takes its entry off the bar.
    if (menu.isEmpty())
        delete &menu;
}

} // namespace tovrel
