#pragma once

#include "app/hub/hub.h"

namespace qerl::hub {

/// Starts `BNLSKeepAliveProc`, whose first run starts `KeepAliveProc`. Both then run until the program ends.
void StartWatchdog(clsQerlBotv3& hub);

void BNLSKeepAliveProc(clsQerlBotv3& hub);
/// Ends the connections that have gone silent, gives the others something to answer, and saves the history.
void KeepAliveProc(clsQerlBotv3& hub);

} // namespace qerl::hub
