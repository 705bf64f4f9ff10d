#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Takes one whole binary message of the chat server.
void HandleBNCSMessage(Session& session, std::string_view message);
/// For a message that belongs to the logon: true, with a warning, when chat has already been entered.
bool ReportOutOfSequence(Session& session, std::uint8_t id);

} // namespace qerl::bncs
