#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Replaces CR, LF and NUL, which would begin a new command on the text gateway.
std::string KeepOnOneLine(std::string_view text);
/// Sends one chat line or server command as soon as the flood rule allows.
void SendChat(Session& session, std::string_view line);
/// Prints a line of our own the way the others will see it.
void ShowOwnChat(Runtime& rt, std::string_view line);
/// Makes the user our heir, if that user is in the channel.
void AutoDesignate(Session& session, std::string_view heir);

} // namespace qerl::bncs
