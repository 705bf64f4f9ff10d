#pragma once

#include "app/commands/session.h"

namespace qerl::commands {

/// Sends a line as if it had been typed. With `raw` it goes to Battle.net as it is, past commands and locks.
void SendInputLine(Session& session, std::string_view text, bool raw);

} // namespace qerl::commands
