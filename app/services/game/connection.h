#pragma once

#include "app/services/session.h"

namespace qerl::services {

/// What the client sends. The server's packets have ids of their own.
enum GameRequestId : std::uint8_t {
    kGameWalk = 0x01,
    kGameBubble = 0x14,
    kGameChat = 0x15,
    kGameJoin = 0x68,
    kGameLeave = 0x69,
    kGameEnter = 0x6B,
    kGamePing = 0x6D,
};

/// Connects, never through a proxy, to the game that the realm has admitted the character to.
void ConnectToGame(Session& session, std::string_view address, std::uint16_t token, std::uint32_t hash);
/// Sends a message that needs nothing but the session's state. Does nothing for any other id.
void SendD2GSMessage(Session& session, std::uint8_t id);
/// A text that begins with "!" appears over the character's head.
void SendD2GSChat(Session& session, std::string_view text);
/// Pings the server, or gives it up when it has fallen silent.
void D2GSTimeoutProc(Session& session);
void CloseD2GSConnection(Session& session);

} // namespace qerl::services
