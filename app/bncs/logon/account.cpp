#include "app/bncs/logon/account.h"

// TODO: placeholders
namespace qerl::bncs {

void LogonAccount(Session&, std::string_view, std::string_view, bool) {}

void CreateAccount(Session&, std::string_view, std::string_view) {}

void ChangeAccountPassword(Session&, std::string_view, std::string_view, std::string_view) {}

void RegisterEmail(Session&, std::string_view) {}

void ChangeEmail(Session&, std::string_view, std::string_view, std::string_view) {}

void ResetPassword(Session&, std::string_view, std::string_view) {}

} // namespace qerl::bncs
