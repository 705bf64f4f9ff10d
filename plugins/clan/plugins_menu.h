#pragma once

#include <QAction>
#include <QMenuBar>

namespace tovrel {

/// Plug-ins share one "&Plugins" menu. The first to add an item creates it, and the last to leave removes it.
void AddPluginMenuItem(QMenuBar& bar, QAction& item);
void RemovePluginMenuItem(QMenuBar& bar, QAction& item);

} // namespace tovrel
