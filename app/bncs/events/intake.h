#pragma once

#include "app/bncs/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::bncs {

/// The handler of the chat-event message.
void OnChatEvent(Session& session, Message& message);
/// Shows the event now, or holds it back for a moment in case its user is only passing through.
void TakeChatEvent(Session& session, ChatEvent event);
/// Shows all the events that are held back.
void SpamDrainProc(Session& session);

} // namespace qerl::bncs
