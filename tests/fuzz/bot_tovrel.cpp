#include "app/hub/plugins/callbacks.h"
#include "app/hub/plugins/loading.h"
#include "tests/fuzz/bot.h"

#include <QMenuBar>

namespace qerl::fuzz {

void Bot::LoadTovrel(bool openItsWindow) {
    window = std::make_shared<QWidget>();
    pluginPorts.window = window.get();
    pluginPorts.menuBar = new QMenuBar(window.get());

    // Straight from the build: a copy in the scratch folder would be another library for every input.
    plugins.host.emplace(test::BuiltProgramFolder() + std::string(hub::kHostLibraryFile));
    hub::RouteCallbacksTo(&plugins);
    hub::LoadPluginFile(plugins, test::BuiltProgramFolder() + std::string(kTovrelFile), kTovrelFile);
    if (!openItsWindow)
        return;
    for (const QAction* menu : pluginPorts.menuBar->actions())
        for (QAction* item : menu->menu()->actions())
            item->trigger();
}

} // namespace qerl::fuzz
