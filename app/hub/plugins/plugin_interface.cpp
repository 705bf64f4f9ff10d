/*
 * Passes connection, message and command events to the plug-ins through the host, which is used
 * only while at least one plug-in is loaded.
 */
#include "app/hub/plugins/plugin_interface.h"

#include "app/hub/plugins/callbacks.h"

namespace qerl::hub {

// Cuts the callbacks off before the members go, so a plug-in that calls while the host is being
// destroyed gets 0.
modPluginInterface::~modPluginInterface() {
    RouteCallbacksTo(nullptr);
}

void modPluginInterface::CallPluginConnectNotifications(ConnectionKind kind, bool connected) {
    if (PluginCount() > 0)
        host->CallPluginConnectNotifications(static_cast<int>(kind), connected);
}

bool modPluginInterface::CallPluginMessageNotifications(ConnectionKind kind, int id, std::string& body,
                                                        std::size_t length) {
    if (PluginCount() == 0)
        return false;
    const std::size_t size = body.size();
    body.resize(std::max(size, length)); // a plug-in may read as far as the length that it is given
    const bool blocked = host->CallPluginMessageNotifications(static_cast<int>(kind), static_cast<std::int16_t>(id),
                                                              body.data(), static_cast<int>(length));
    // Removes the padding again: a body of 3 bytes with a length of 10 is 3 bytes long afterwards.
    body.resize(size);
    return blocked;
}

bool modPluginInterface::CallPluginCommandNotifications(std::string_view command) {
    return PluginCount() > 0 && host->CallPluginCommandNotifications(std::string(command).c_str(), 0, 0);
}

} // namespace qerl::hub
