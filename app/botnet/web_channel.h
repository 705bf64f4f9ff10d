#pragma once

#include "app/botnet/session.h"

namespace qerl::botnet {

/// Relays a channel event to the WebChannel, if that is on.
void SendWebChannelEvent(Session& session, const ChatEvent& event);

} // namespace qerl::botnet
