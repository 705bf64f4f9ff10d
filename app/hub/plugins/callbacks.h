#pragma once

#include "app/hub/plugins/plugin_interface.h"

namespace qerl::hub {

/// The callbacks take no context, so they all reach one interface. With none they do nothing and answer 0.
void RouteCallbacksTo(modPluginInterface* plugins);

/// Writes the program's entries into the record.
void WriteCallbacks(hoxl::PluginInterface& record);

} // namespace qerl::hub
