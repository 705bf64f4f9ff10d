#include "app/services/game/stream.h"

#include "app/foundation/core_decompress.h"
#include "app/foundation/packet_reader.h"
#include "app/foundation/text.h"
#include "app/state/game_packet_sizes.h"

#include <algorithm>
#include <utility>

namespace qerl::services {
namespace {

constexpr std::string_view kCompressedStart{"\xAF\x01", 2};
constexpr std::string_view kPlainStart{"\xAF\x00", 2};

constexpr std::uint8_t kChatPacket = 0x26;
constexpr std::size_t kChatNameOffset = 10;
constexpr std::size_t kLongestChatPacket = 2048;

/// The size is `base` + `factor` x the byte at `offset`.
struct SizeRule {
    std::uint8_t id;
    std::size_t offset;
    std::size_t factor = 1;
    std::size_t base = 0;
};

constexpr SizeRule kSizeRules[] = {{0x5B, 1}, {0x94, 1, 3, 6}, {0x9C, 2},  {0x9D, 2},
                                   {0xA8, 6}, {0xAA, 6},       {0xAC, 12}, {0xB3, 1, 1, 7}};

std::optional<std::size_t> ChatPacketSize(std::string_view bytes) {
    bytes = bytes.substr(0, kLongestChatPacket);
    const std::size_t nameEnd = bytes.find('\0', kChatNameOffset);
    const std::size_t textEnd = nameEnd == bytes.npos ? nameEnd : bytes.find('\0', nameEnd + 1);
    if (textEnd != bytes.npos)
        return textEnd + 1;
    if (bytes.size() == kLongestChatPacket)
        throw MessageError("a chat packet has no end");
    return std::nullopt;
}

std::optional<std::size_t> ComputeD2GSPacketSize(std::string_view bytes) {
    const std::uint8_t id = ByteOf(bytes[0]);
    if (id == kChatPacket)
        return ChatPacketSize(bytes);
    const auto* rule = std::ranges::find(kSizeRules, id, &SizeRule::id);
    if (rule == std::end(kSizeRules))
        throw MessageError("a packet has no known size");
    if (bytes.size() <= rule->offset)
        return std::nullopt;
    return rule->base + rule->factor * ByteOf(bytes[rule->offset]);
}

void TakeStart(GameStream& stream, GameArrival& arrival) {
    std::string& received = stream.D2GSCompressedBuffer;
    if (received.size() < kPlainStart.size())
        return;
    stream.D2GSCompressionDisabled = received.starts_with(kPlainStart);
    stream.started = arrival.start = stream.D2GSCompressionDisabled || received.starts_with(kCompressedStart);
    if (stream.started)
        received.erase(0, kPlainStart.size());
    else
        arrival.damage = received;
}

void TakeChunks(const CoreLibrary& core, GameStream& stream, GameArrival& arrival) {
    PacketReader reader(stream.D2GSCompressedBuffer);
    const auto rest = [&reader] { return PacketReader(reader).ReadRest(); };
    while (const auto header = GetPacketLength(core, rest())) {
        if (header->length < 0)
            arrival.damage = rest();
        if (header->length < 0 || std::ssize(rest()) < header->headerSize + header->length)
            break;
        reader.Skip(header->headerSize);
        stream.D2GSPacketBuffer += DecompressPacket(core, reader.ReadData(header->length));
    }
    stream.D2GSCompressedBuffer = std::string(rest());
}

void TakePackets(GameStream& stream, GameArrival& arrival) {
    std::string_view rest = stream.D2GSPacketBuffer;
    try {
        while (!rest.empty()) {
            const auto size = GetD2GSPacketSize(rest);
            if (!size || *size > rest.size())
                break;
            if (*size > 0)
                arrival.packets.emplace_back(rest.substr(0, *size));
            rest.remove_prefix(std::max<std::size_t>(*size, 1));
        }
    } catch (const MessageError&) {
        arrival.damage = rest;
    }
    stream.D2GSPacketBuffer = std::string(rest);
}

} // namespace

std::optional<std::size_t> GetD2GSPacketSize(std::string_view bytes) {
    const std::uint8_t id = ByteOf(bytes[0]);
    if (id < GamePacketSizes.size() && GamePacketSizes[id] >= 0)
        return GamePacketSizes[id];
    return ComputeD2GSPacketSize(bytes);
}

GameArrival SplitD2GSPackets(const CoreLibrary& core, GameStream& stream, std::string_view bytes) {
    GameArrival arrival;
    stream.D2GSCompressedBuffer += bytes;
    if (!stream.started)
        TakeStart(stream, arrival);
    if (!stream.started)
        return arrival;

    if (stream.D2GSCompressionDisabled)
        stream.D2GSPacketBuffer += std::exchange(stream.D2GSCompressedBuffer, {});
    else
        TakeChunks(core, stream, arrival);
    TakePackets(stream, arrival);
    return arrival;
}

} // namespace qerl::services
