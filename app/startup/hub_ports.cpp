#include "app/startup/hub_ports.h"

#include "app/startup/application.h"
#include "app/ui/history.h"

namespace qerl {

void HubPorts::SaveHistory() {
    ui::SaveHistory(app_.rt, *app_.window.rtbChat);
}

} // namespace qerl
