#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// The file whose time is asked for after every line.
inline constexpr std::string_view kSendQueueProbe = "icons.bni";

/// Milliseconds to wait before a line of that cost may go out. With 0, the line is booked as sent.
int FloodDelay(Session& session, int cost);
/// Sends as many waiting lines as the flood rule and the server's answers allow, and arms its timer for the rest.
void SendQueueProc(Session& session);
/// The server has answered the probe, so the next line may follow.
void OpenChatGate(Session& session);
/// Writes a line to the server at once, as a message or as text.
void TransmitChat(Session& session, std::string_view line);

} // namespace qerl::bncs
