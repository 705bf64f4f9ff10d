#include "app/botnet/web_channel.h"

// TODO: placeholders
namespace qerl::botnet {

void SendWebChannelEvent(Session&, const ChatEvent&) {}

} // namespace qerl::botnet
