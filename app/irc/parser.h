#pragma once

#include "app/irc/session.h"

namespace qerl::irc {

/// Takes one line of the IRC server, without its CR LF.
void ParseIRCMessage(Session& session, std::string_view line);

} // namespace qerl::irc
