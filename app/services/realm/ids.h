#pragma once

#include <cstdint>

namespace qerl::services {

/// The realm's messages. A request and its reply share one id.
enum MCPMessageId : std::uint8_t {
    kMcpKeepAlive = 0x00,
    kMcpStartup = 0x01,
    kMcpCreateCharacter = 0x02,
    kMcpCreateGame = 0x03,
    kMcpJoinGame = 0x04,
    kMcpGameList = 0x05,
    kMcpGameInfo = 0x06,
    kMcpCharacterLogon = 0x07,
    kMcpDeleteCharacter = 0x0A,
    kMcpLadder = 0x11,
    kMcpMotd = 0x12,
    kMcpCancelCreation = 0x13,
    kMcpCreationQueue = 0x14,
    kMcpCharacterList = 0x19,
};

} // namespace qerl::services
