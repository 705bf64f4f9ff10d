#pragma once

#include "app/services/game/units.h"
#include "platform/clock.h"

namespace qerl::services {

struct GameStream {
    bool started = false; // the start sequence has been seen
    bool D2GSCompressionDisabled = false;
    std::string D2GSCompressedBuffer; // received, and not yet a whole start sequence or chunk
    std::string D2GSPacketBuffer;     // decompressed, and not yet a whole packet
};

struct GamePoint {
    int x = 0;
    int y = 0;
    bool operator==(const GamePoint&) const = default;
};

struct AntiIdleState {
    GamePoint position; // where the server last placed the character
    GamePoint walkTarget;
    Ticks IdleActionTime = 0;
    int extraSeconds = 0; // 0 until drawn
    int actionsSinceWalk = 0;
};

/// Dies with the connection to the game server.
struct GameState {
    bool GameJoinPending = false; // from the request to join until the game is left
    std::uint16_t GameToken = 0;
    std::uint32_t GameHash = 0;
    GameStream stream;
    Ticks LastD2GSPacketTime = 0;

    std::uint32_t OwnUnitId = 0; // 0 until the character is in the game
    std::string GameCharacterName;
    Ticks GameSetupTime = 0;
    GameUnits GameUnitList;
    AntiIdleState idle;
};

} // namespace qerl::services
