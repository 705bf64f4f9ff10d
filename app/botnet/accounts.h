#pragma once

#include "app/botnet/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::botnet {

/// These three send nothing when one of their texts is empty.
void LogonBotNetAccount(Session& session, std::string_view account, std::string_view password);
void CreateBotNetAccount(Session& session, std::string_view account, std::string_view password);
void ChangeBotNetPassword(Session& session, std::string_view account, std::string_view oldPassword,
                          std::string_view newPassword);

/// Logs on to the profile's account, or leaves that due while the setup dialog is open.
void BeginAccountStep(Session& session);
/// For the setup dialog, once it has closed: takes the step that it held back, if there is one.
void ResumeAccountStep(Session& session);

void HandleAccountReply(Session& session, Message& message);

} // namespace qerl::botnet
