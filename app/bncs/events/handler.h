#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Shows a received event at once and acts on it. A failure is reported, not thrown.
void HandleChatEvent(Session& session, ChatEvent event);

} // namespace qerl::bncs
