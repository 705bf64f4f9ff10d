#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// The slow chores of a chat session: going home, the idle message, asking for a banner, fading the chat bubbles.
void HomeChannelProc(Session& session);

} // namespace qerl::bncs
