/*
 * Every read goes through ReadData, which takes bytes off the front of the rest and decides
 * whether a shortage throws.
 */
#include "app/foundation/packet_reader.h"

namespace qerl {

std::uint8_t PacketReader::ReadByte() {
    const std::string_view data = ReadData(1);
    return data.empty() ? 0 : ByteOf(data[0]);
}

std::uint64_t PacketReader::ReadFileTime() {
    // Read in a statement of its own, because the order in which two reads within one expression
    // run is not fixed.
    const std::uint64_t low = ReadDWORD();
    return std::uint64_t{ReadDWORD()} << 32 | low;
}

std::string_view PacketReader::ReadData(std::size_t count) {
    if (count > rest_.size() && !missingIsEmpty_)
        throw MessageError("the message is too short");
    const std::string_view data = rest_.substr(0, count);
    rest_.remove_prefix(data.size());
    return data;
}

std::string_view PacketReader::ReadString() {
    const std::string_view text = ReadData(KillNull(rest_).size());
    // Steps over the NUL; a text that ran to the end of the message has none.
    if (!AtEnd())
        Skip(1);
    return text;
}

} // namespace qerl
