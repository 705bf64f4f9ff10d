#pragma once

#include "app/bncs/session.h"

// What the server sends may be shown in a trace or a dump, and a dump goes into the log.
namespace qerl::bncs {

/// Overwrites the proofs, tickets and keys in a received message's body.
void MaskSecrets(std::uint8_t id, std::string& body);
/// A line of the text gateway, which may echo what the client answered to its prompts.
std::string WithoutCredentials(const Session& session, std::string_view line);

} // namespace qerl::bncs
