#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

void SendQueueProc(Session& session);

} // namespace qerl::bncs
