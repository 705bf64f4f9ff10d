#pragma once

#include "app/foundation/core_library.h"
#include "app/services/game/state.h"

#include <optional>

// After a start sequence of two bytes the game server sends packets, which have no length field. Unless the start
// sequence says otherwise they come in compressed chunks, whose ends need not be those of packets.
namespace qerl::services {

/// The size of the packet that the bytes begin with: 0 for a byte to drop, nothing while it cannot be told yet.
/// Throws `MessageError` when it never can.
std::optional<std::size_t> GetD2GSPacketSize(std::string_view bytes);

/// What one arrival has completed.
struct GameArrival {
    bool start = false; // the start sequence
    std::vector<std::string> packets;
    std::optional<std::string> damage; // what follows the packets and makes no sense: the stream is lost from there
};

GameArrival SplitD2GSPackets(const CoreLibrary& core, GameStream& stream, std::string_view bytes);

} // namespace qerl::services
