#pragma once

#include "app/foundation/runtime.h"

namespace qerl::hub {

/// Looks the host up without waiting. `resolved` gets its dotted address from the event loop; for a name that has none,
/// the empty text, after a red line. Destroying the result cancels the look-up.
[[nodiscard]] std::unique_ptr<Lookup> GetHostIP(Runtime& rt, const std::string& host, Network::Resolved resolved);

} // namespace qerl::hub
