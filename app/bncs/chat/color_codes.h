#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Prints a line that carries colour codes; false, printing nothing, for any other. `bare` leaves out the name.
bool ShowColorCodedChat(Runtime& rt, std::string_view name, UserFlags flags, std::string_view line, bool bare);

} // namespace qerl::bncs
