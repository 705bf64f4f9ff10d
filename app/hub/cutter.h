#pragma once

#include "app/foundation/framing.h"
#include "app/foundation/socket.h"

// Both routines hand on every whole message that the socket holds and leave an incomplete one there. They stop as
// soon as a handler closes the socket. A stream that can never yield another message is reported and closed.
namespace qerl::hub {

using MessageSink = std::function<void(std::string_view message)>;

inline constexpr std::size_t kLongestLine = 64 * 1024;

/// A message is handed on with its header.
void CutMessages(Runtime& rt, clsSocket& socket, const Framing& framing, const MessageSink& sink);
/// A line is handed on without its CR LF. `name` is the protocol's, for the report.
void CutLines(Runtime& rt, clsSocket& socket, std::string_view name, const MessageSink& sink);

} // namespace qerl::hub
