#include "app/bncs/chat/send_chat.h"

// TODO: placeholders
namespace qerl::bncs {

void SendChat(Session&, std::string_view) {}

void AutoDesignate(Session&, std::string_view) {}

} // namespace qerl::bncs
