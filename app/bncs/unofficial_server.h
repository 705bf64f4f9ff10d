#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// From now on treats the server as a third party's, and says so. Does nothing once the user has been told.
void WarnOfUnofficialServer(Session& session);

} // namespace qerl::bncs
