#pragma once

#include "app/foundation/core_library.h"

#include <optional>
#include <string>
#include <string_view>

// The compressed packets of the Diablo II game server.
namespace qerl {

struct PacketLength {
    int length = 0; // of the body; negative when the header announces less than its own size
    int headerSize = 0;
};

/// Reads the header that the stream begins with; nothing while it is incomplete.
std::optional<PacketLength> GetPacketLength(const CoreLibrary& core, std::string_view stream);

/// Every body decodes to something.
std::string DecompressPacket(const CoreLibrary& core, std::string_view body);

} // namespace qerl
