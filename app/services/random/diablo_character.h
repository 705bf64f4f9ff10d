#pragma once

#include "app/services/session.h"

namespace qerl::services {

/// Invents a character of the first Diablo, and describes it in `DiabloCharacterText`.
std::string MakeRandomDiabloStatstring(Session& session);

} // namespace qerl::services
