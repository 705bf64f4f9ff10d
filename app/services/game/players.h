#pragma once

#include "app/foundation/dispatch.h"
#include "app/services/session.h"

namespace qerl::services {

void OnGameEvent(Session& session, Message& message);
void OnPlayerInGame(Session& session, Message& message);

} // namespace qerl::services
