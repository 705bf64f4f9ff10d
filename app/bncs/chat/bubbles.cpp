#include "app/bncs/chat/bubbles.h"

// TODO: placeholders
namespace qerl::bncs {

void UpdateChannelUserKey(Session&, std::string_view, int) {}

void AgeChannelUserKeys(Session&) {}

} // namespace qerl::bncs
