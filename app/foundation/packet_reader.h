#pragma once

#include "app/foundation/bytes.h"

#include <stdexcept>

namespace qerl {

/// Thrown by a handler that cannot go on; the dispatcher reports the message and takes the next.
struct MessageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads a peer's bytes field by field. A number or block that lies past the end throws `MessageError`.
class PacketReader {
public:
    explicit PacketReader(std::string_view bytes) : rest_(bytes) {}

    /// For the few replies that servers send cut short: from now on nothing throws. A number cut off keeps the bytes
    /// that are there, the missing ones counting as 0; a text or block ends where the message does.
    void ReadMissingAsEmpty() { missingIsEmpty_ = true; }

    std::uint8_t ReadByte();
    std::uint16_t ReadWORD() { return GetWORD(ReadData(2)); }
    std::uint32_t ReadDWORD() { return GetDWORD(ReadData(4)); }
    std::int32_t ReadSignedDWORD() { return static_cast<std::int32_t>(ReadDWORD()); }
    std::uint64_t ReadFileTime();
    std::string_view ReadData(std::size_t count);
    /// Up to the next NUL or the end. Servers leave out trailing texts, so one past the end is simply empty.
    std::string_view ReadString();
    std::string_view ReadRest() { return ReadData(rest_.size()); }
    void Skip(std::size_t count) { ReadData(count); }

    std::size_t Remaining() const { return rest_.size(); }
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
    bool missingIsEmpty_ = false;
};

} // namespace qerl
