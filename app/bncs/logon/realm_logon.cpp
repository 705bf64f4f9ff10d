#include "app/bncs/logon/realm_logon.h"

// TODO: placeholders
namespace qerl::bncs {

void LogonRealm(Session&, std::string_view) {}

} // namespace qerl::bncs
