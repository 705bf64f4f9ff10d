#pragma once

#include "app/services/session.h"

namespace qerl::services {

inline constexpr std::uint8_t kBnlsKeepAlive = 0x00;
inline constexpr std::uint8_t kBnlsAuthorize = 0x0E;

/// Proves to the service that the program knows its password.
std::uint32_t BNLSChecksum(std::string_view password, std::uint32_t serverCode);

void ParseBNLSMessage(Session& session, std::string_view message);
/// Sends nothing for an id that is no request.
void SendBNLSMessage(Session& session, std::uint8_t id);
/// Has the service check the chat server's signature, now or once it is ready.
void VerifyServerSignature(Session& session);
void CloseBNLSConnection(Session& session);

} // namespace qerl::services
