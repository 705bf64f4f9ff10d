/*
 * Takes the compressed game stream apart: GetPacketLength reads the header, and DecompressPacket
 * expands the body.
 */
#include "app/foundation/core_decompress.h"

#include "app/foundation/bytes.h"

namespace qerl {

std::optional<PacketLength> GetPacketLength(const CoreLibrary& core, std::string_view stream) {
    // A first byte of kLongPacketHeader or more needs a second header byte, so alone it is
    // incomplete.
    if (stream.empty() || (stream.size() == 1 && ByteOf(stream[0]) >= core::kLongPacketHeader))
        return std::nullopt;
    PacketLength header;
    core.GetPacketLength(stream.data(), &header.length, &header.headerSize);
    return header;
}

std::string DecompressPacket(const CoreLibrary& core, std::string_view body) {
    // This makes eight output bytes per input byte the upper limit: 3 bytes hold at most 24 codes.
    std::string bytes(body.size() * 8, '\0'); // the shortest code is one bit
    int written = 0;
    core.DecompressPacket(body.data(), static_cast<int>(body.size()), bytes.data(), static_cast<int>(bytes.size()),
                          &written);
    bytes.resize(written);
    return bytes;
}

} // namespace qerl
