#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

// A password may be pre-hashed: "SHA1:" and the 40 hexadecimal digits of its hash. Only X-SHA1 knows that form.

void SetLogonProtocol(Session& session, int logonType);
/// `LogonPending` means that the oldest request has been answered.
void SetLogonState(Session& session, LogonStep step);
/// Overwrites and drops what the last request has left of a password.
void ForgetLogonSecrets(Session& session);

/// The name fit to print: a key of the classic chat API is masked.
std::string ShownAccountName(std::string_view name);

void LogonAccount(Session& session, std::string_view name, std::string_view password, bool announce);
void CreateAccount(Session& session, std::string_view name, std::string_view password);
void ChangeAccountPassword(Session& session, std::string_view name, std::string_view oldPassword,
                           std::string_view newPassword);
void RegisterEmail(Session& session, std::string_view address);
void ChangeEmail(Session& session, std::string_view name, std::string_view oldAddress, std::string_view newAddress);
void ResetPassword(Session& session, std::string_view name, std::string_view address);

} // namespace qerl::bncs
