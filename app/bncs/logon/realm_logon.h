#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

void LogonRealm(Session& session, std::string_view realm);

} // namespace qerl::bncs
