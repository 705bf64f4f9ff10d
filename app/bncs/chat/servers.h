#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Minutes since the restart date that the settings give for the address; 0 when they give none.
int GetServerUptime(const Runtime& rt, std::string_view address);
std::string GetGatewayName(const Runtime& rt, std::string_view address, bool withSuffix);

} // namespace qerl::bncs
