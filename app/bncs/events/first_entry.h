#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// The connection's first channel entry proves the logon: prints its summary and asks for the account's times.
void FinishLogonInChannel(Session& session, const ChatEvent& entry);

} // namespace qerl::bncs
