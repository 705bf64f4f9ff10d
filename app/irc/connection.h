#pragma once

#include "app/irc/session.h"

namespace qerl::irc {

void IRCRegister(Session& session);
void CloseIRCConnection(Session& session);
/// The one way out: adds the CR LF, and lets no other CR, LF or NUL through.
void SendIRCLine(Session& session, std::string_view line);

/// Gives the server, and NickServ, a moment before `IRCJoinProc` runs.
void StartJoinTimer(Session& session);
/// Joins the profile's channels and sends its "IRC autosend" lines.
void IRCJoinProc(Session& session);

} // namespace qerl::irc
