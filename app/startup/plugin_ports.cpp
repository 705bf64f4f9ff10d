#include "app/startup/plugin_ports.h"

#include "app/commands/dispatcher.h"
#include "app/commands/input_router.h"
#include "app/startup/application.h"

#include <QThread>

namespace qerl {

void PluginPorts::SendInputLine(std::string_view text) {
    commands::SendInputLine(app_.commands, text, false);
}

bool PluginPorts::ProcessCommand(std::string_view command) {
    return commands::ProcessCommand(app_.commands, command);
}

QWidget* PluginPorts::Window(int index) {
    ui::frmMain& window = app_.window;
    // In the order of `hoxl::Window`.
    QWidget* const windows[] = {&window, window.lists->txtChannel, window.lists->lvwChannel, window.txtSend,
                                window.rtbChat};
    return index >= 0 && index < std::ssize(windows) ? windows[index] : &window;
}

QMenuBar* PluginPorts::MenuBar() {
    return app_.window.menuBar();
}

bool PluginPorts::IsInNestedEventLoop() {
    return QThread::currentThread()->loopLevel() > 1;
}

} // namespace qerl
