#pragma once

#include "app/services/session.h"

namespace qerl::services {

/// Now and then takes a few steps or mutters a word, so that the server does not drop the character.
void D2GSAntiIdle(Session& session);

} // namespace qerl::services
