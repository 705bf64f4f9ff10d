#include "app/bncs/chat/idle.h"

// TODO: placeholders
namespace qerl::bncs {

void StartChatTimers(Session&) {}

void NetResetAwayIdle(Session&) {}

void SendAwayMessage(Session&) {}

void SendAntiIdleFiller(Session&) {}

void SendIdleMessage(Session&) {}

} // namespace qerl::bncs
