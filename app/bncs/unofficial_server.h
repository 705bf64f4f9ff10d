#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// From now on treats the server as a third party's, and says so. Acts once, and only in chat.
void WarnOfUnofficialServer(Session& session);

} // namespace qerl::bncs
