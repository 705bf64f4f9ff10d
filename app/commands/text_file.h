#pragma once

#include "app/commands/session.h"

namespace qerl::commands {

/// Sends the file's first 20 lines that are not empty, each as if it had been typed.
void SendTextFile(Session& session, const std::string& path);

} // namespace qerl::commands
