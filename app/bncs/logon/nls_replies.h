#pragma once

#include "app/bncs/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::bncs {

void OnNlsLogon(Session& session, Message& message);
void OnNlsLogonProof(Session& session, Message& message);
void OnNlsChange(Session& session, Message& message);
void OnNlsChangeProof(Session& session, Message& message);
void OnNlsUpgrade(Session& session, Message& message);

} // namespace qerl::bncs
