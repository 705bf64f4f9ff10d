#include "app/botnet/chat.h"

// TODO: placeholders
namespace qerl::botnet {

void SendBotNetChat(Session&, Distribution, bool, std::string_view, const ChatRecipient&) {}

} // namespace qerl::botnet
