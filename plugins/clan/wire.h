/*
 * Builds and reads message bodies made of little-endian numbers and zero-ended texts. A `Reader`
 * consumes its view from the front, so its calls must follow the order of the fields. The two
 * field functions return strings that a sender joins in that same order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovrel {

enum MessageId : std::uint8_t {
    kEnterChat = 0x0A,
    kDisband = 0x73,
    kMakeChieftain = 0x74,
    kClanInfo = 0x75,
    kClanLeft = 0x76,
    kInvite = 0x77,
    kRemoveMember = 0x78,
    kChangeRank = 0x7A,
    kSetMotd = 0x7B,
    kMotd = 0x7C,
    kMemberList = 0x7D,
    kMemberRemoved = 0x7E,
    kMemberChanged = 0x7F,
    kOwnRankChanged = 0x81,
};

inline constexpr int kHeaderSize = 4;

struct ShortMessage {};

/// Every read throws `ShortMessage` rather than go past the end.
class Reader {
public:
    explicit Reader(std::string_view body) : rest_(body) {}

    std::string_view Bytes(std::size_t count) {
        if (count > rest_.size())
            throw ShortMessage();
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Bytes(1)[0]); }

    std::uint32_t Dword() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= std::uint32_t{Byte()} << shift;
        return value;
    }

    // Without a terminator `find` gives npos, which exceeds the size of the rest, so `Bytes`
    // throws.
    std::string Text() {
        std::string text(Bytes(rest_.find('\0')));
        Byte();
        return text;
    }

private:
    // A view, so the body must outlive the reader and whatever `Bytes` returned.
    std::string_view rest_;
};

inline std::string DwordField(std::uint32_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

inline std::string TextField(std::string_view text) {
    return std::string(text) + '\0';
}

} // namespace tovrel
