#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

void ClearChannelList(Session& session);

} // namespace qerl::bncs
