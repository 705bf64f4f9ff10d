#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

// The two messages in which the client says what and where it is.
void SendLogonHeader(Session& session);
void SendLocale(Session& session);

} // namespace qerl::bncs
