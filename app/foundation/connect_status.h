#pragma once

#include "app/foundation/runtime.h"

namespace qerl {

/// Prints a connection's progress line, or holds it back while that connection reconnects silently.
void AddConnectStatus(Runtime& rt, ConnectionKind kind, ChatColor color, std::string_view text);
/// Prints the held lines, each with the time at which it happened. They stay held.
void FlushConnectStatus(Runtime& rt, ConnectionKind kind);
void ClearConnectStatus(Runtime& rt, ConnectionKind kind);

} // namespace qerl
