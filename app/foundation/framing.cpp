/*
 * Puts a header, whose length field counts the header itself, in front of a message body.
 */
#include "app/foundation/framing.h"

#include "app/foundation/bytes.h"

#include <fmt/core.h>

#include <stdexcept>

namespace qerl {

std::string Framing::Frame(std::uint8_t id, std::string_view body) const {
    const std::string length = MakeLength(HeaderSize() + body.size());
    const auto idByte = static_cast<char>(id);
    // With mark 0xFF, id 0x0F and an empty body this gives FF, 0F and a length of 4. Without a
    // mark, a length of 3 comes first and then 0F.
    return (mark ? std::string{static_cast<char>(mark), idByte} + length : length + idByte).append(body);
}

std::string Framing::NameOf(std::uint8_t id) const {
    return fmt::format("{}{:04X}", idPrefix, id);
}

std::string MakeLength(std::size_t length) {
    if (length > 0x7FFF)
        throw std::overflow_error("the message is too long to send");
    return MakeWORD(static_cast<std::uint16_t>(length));
}

} // namespace qerl
