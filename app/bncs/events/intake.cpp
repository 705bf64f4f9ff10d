#include "app/bncs/events/intake.h"

// TODO: placeholders
namespace qerl::bncs {

void OnChatEvent(Session&, Message&) {}

void TakeChatEvent(Session&, ChatEvent) {}

} // namespace qerl::bncs
