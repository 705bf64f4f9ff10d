/*
 * Declares one function that takes a fallback text and returns a string.
 */
#pragma once

#include "app/services/session.h"

namespace qerl::services {

std::string MakeRandomName(Session& session, std::string_view fallback);

} // namespace qerl::services
