#include "core/library.h"

#include <algorithm>

namespace qerl::core {
namespace {

constexpr int kLongestCode = 11;

// The length of each byte value's code. The code is canonical: counting up from all zeros come the longest codes
// first, and those of one length in the order of their values.
// clang-format off
constexpr std::array<std::uint8_t, 256> kCodeLengths = {
     1,  4,  6,  7,  7,  6,  7,  7,  7,  8,  7,  8,  8,  7,  9,  8,
     8,  8,  7,  6,  6,  7,  8,  8,  8,  9,  9, 10, 10,  8,  7,  8,
     8, 10, 10, 10, 10,  9, 10, 10,  9, 10, 10, 10, 10, 10, 10, 11,
     9,  9, 10, 10, 10, 10, 10, 10, 10, 10, 10,  9, 10, 10, 10, 10,
     9, 10, 10,  9, 10,  9, 10, 10, 10, 10, 10, 10,  9,  9, 10, 11,
     9,  8,  9, 10, 11,  9,  9, 10,  9, 10, 10, 10, 11, 10, 10, 10,
    10, 10,  9,  9,  9, 10, 10,  7,  7,  7, 10,  9,  8,  7, 10, 10,
    10, 11, 10, 10, 10, 10, 10, 10, 10, 10, 10, 11, 10, 10, 10, 10,
     7, 10, 10, 10, 11, 11, 11, 11, 11, 10, 10, 11, 11, 11, 11, 10,
     9, 11, 11, 10, 11,  9,  9,  9, 10, 11, 11, 11, 11, 11, 11, 11,
    10, 11, 10, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
    10, 11, 11, 11, 11, 11, 11, 11, 10, 11, 11, 11, 11, 11, 11, 11,
    10, 11, 10, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 10, 11,
    11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
    10, 11, 10, 11, 11, 11, 11, 11, 10, 11, 11, 11, 11, 11, 11, 11,
    10, 11, 11, 11, 11, 11, 11, 11, 10, 11, 11, 11, 11, 11, 11,  6,
};
// clang-format on

struct Code {
    std::uint8_t value = 0;
    std::uint8_t length = 0;
};

/// The code that each run of `kLongestCode` bits begins with.
constexpr auto kCodeAt = [] {
    std::array<Code, 1 << kLongestCode> table;
    auto next = table.begin();
    for (std::uint8_t length = kLongestCode; length > 0; --length)
        for (std::size_t value = 0; value < kCodeLengths.size(); ++value)
            if (kCodeLengths[value] == length)
                next = std::fill_n(next, 1 << (kLongestCode - length), Code{static_cast<std::uint8_t>(value), length});
    return table;
}();

} // namespace

const char* GetPacketLength(const char* packet, int* length, int* headerSize) {
    const int first = static_cast<std::uint8_t>(packet[0]);
    const bool isLong = first >= kLongPacketHeader;
    *headerSize = isLong ? 2 : 1;
    *length = (isLong ? (first & 0x0F) << 8 | static_cast<std::uint8_t>(packet[1]) : first) - *headerSize;
    return packet + *headerSize;
}

int DecompressPacket(const char* body, int length, char* buffer, int room, int* written) {
    std::uint32_t bits = 0; // the valid ones stand at the top
    int valid = 0;
    for (int read = 0, count = 0;;) {
        for (; valid <= 24 && read < length; valid += 8)
            bits |= std::uint32_t{static_cast<std::uint8_t>(body[read++])} << (24 - valid);
        const Code code = kCodeAt[bits >> (32 - kLongestCode)];
        if (code.length > valid) { // what is left only pads the last byte
            *written = count;
            return 1;
        }
        if (count >= room)
            return 0;
        buffer[count++] = static_cast<char>(code.value);
        bits <<= code.length;
        valid -= code.length;
    }
}

} // namespace qerl::core
