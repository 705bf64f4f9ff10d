#pragma once

#include "app/bncs/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::bncs {

void OnLogonResult(Session& session, Message& message);
/// Serves both logon protocols.
void OnAccountCreated(Session& session, Message& message);
void OnPasswordChanged(Session& session, Message& message);
void OnEmailWanted(Session& session, Message& message);

/// Reports that the oldest request has failed, which leaves the logon pending.
void FailRequest(Session& session, std::string_view reason);
/// Fails the logon, and creates the profile's account unless the setup dialog is open.
void CreateMissingAccount(Session& session);
void ConfirmPasswordChange(Session& session);

} // namespace qerl::bncs
