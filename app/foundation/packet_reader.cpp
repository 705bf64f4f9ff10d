#include "app/foundation/packet_reader.h"

namespace qerl {

std::uint64_t PacketReader::ReadFileTime() {
    const std::uint64_t low = ReadDWORD();
    return std::uint64_t{ReadDWORD()} << 32 | low;
}

std::string_view PacketReader::ReadData(std::size_t count) {
    if (count > rest_.size())
        throw MessageError("the message is too short");
    const std::string_view data = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return data;
}

std::string_view PacketReader::ReadString() {
    const std::string_view text = ReadData(KillNull(rest_).size());
    if (!AtEnd())
        Skip(1);
    return text;
}

} // namespace qerl
