#include "app/bncs/chat/send_queue.h"

// TODO: placeholders
namespace qerl::bncs {

void SendQueueProc(Session&) {}

} // namespace qerl::bncs
