#pragma once

#include "app/irc/session.h"

// The client-to-client protocol: a message whose text stands between two 0x01 bytes.
namespace qerl::irc {

/// Nothing for an ordinary message. `text` still has its leading colon.
std::optional<std::string_view> CtcpBody(std::string_view text);

/// Answers one request in 30 seconds at most.
void OnCtcpRequest(Session& session, std::string_view nick, std::string_view body);
void OnCtcpReply(Session& session, std::string_view nick, std::string_view body);

/// The reply is printed with its round-trip time.
void SendCtcpPing(Session& session, std::string_view nick);

} // namespace qerl::irc
