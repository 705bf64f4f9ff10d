#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

void LogonAccount(Session& session, std::string_view name, std::string_view password, bool announce);
void CreateAccount(Session& session, std::string_view name, std::string_view password);
void ChangeAccountPassword(Session& session, std::string_view name, std::string_view oldPassword,
                           std::string_view newPassword);
void RegisterEmail(Session& session, std::string_view address);
void ChangeEmail(Session& session, std::string_view name, std::string_view oldAddress, std::string_view newAddress);
void ResetPassword(Session& session, std::string_view name, std::string_view address);

} // namespace qerl::bncs
