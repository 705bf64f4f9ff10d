#pragma once

#include "app/bncs/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::bncs {

void OnPing(Session& session, Message& message);

// The server's challenge: the answer to the logon header, or one of two answers to the legacy opening.
void OnLogonHeader(Session& session, Message& message);
void OnChallenge(Session& session, Message& message);
void OnChallengeWithUdp(Session& session, Message& message);

} // namespace qerl::bncs
