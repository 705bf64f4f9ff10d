#include "app/startup/command_ports.h"

#include "app/startup/application.h"

namespace qerl {

void CommandPorts::ShowNews() {
    app_.dialogs.ShowNews();
}

void CommandPorts::ShowNetworkMonitor() {
    app_.dialogs.ShowNetworkMonitor();
}

void CommandPorts::LoadIcons(std::string_view fileName) {
    app_.bncsPorts.LoadIcons(fileName);
}

void CommandPorts::UpdateInputHint() {
    app_.window.UpdateInputHint();
}

} // namespace qerl
