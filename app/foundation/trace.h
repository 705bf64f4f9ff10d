#pragma once

#include "app/foundation/runtime.h"

// The network monitor's view of the traffic. Nothing is traced while it is closed.
namespace qerl {

/// Stands in a trace for each byte of a password, proof or key.
inline constexpr char kMaskedByte = '*';

/// `name` is the message's, such as "SID_000E"; raw bytes have none.
void TraceSent(Runtime& rt, MonitorChannel channel, std::string_view name, std::string_view bytes);
void TraceReceived(Runtime& rt, MonitorChannel channel, std::string_view name, std::string_view bytes);

/// Sets `ConnectionEstablished` and traces the banner.
void MarkEstablished(Runtime& rt, ConnectionKind kind, MonitorChannel channel);
/// Clears it, and traces the banner if it was set.
void MarkTerminated(Runtime& rt, ConnectionKind kind, MonitorChannel channel);

} // namespace qerl
