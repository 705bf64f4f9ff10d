#include "app/bncs/events/channel_list.h"

// TODO: placeholders
namespace qerl::bncs {

void ClearChannelList(Session&) {}

} // namespace qerl::bncs
