#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qerl {

struct Runtime;

/// A reflected 32-bit CRC, started from all ones and complemented at the end.
class Crc {
public:
    constexpr explicit Crc(std::uint32_t polynomial) {
        for (std::uint32_t i = 0; i < 256; ++i) {
            table_[i] = i;
            for (int bit = 0; bit < 8; ++bit)
                table_[i] = table_[i] >> 1 ^ (table_[i] & 1 ? polynomial : 0);
        }
    }

    constexpr std::uint32_t operator()(std::string_view bytes) const {
        std::uint32_t crc = 0xFFFFFFFF;
        for (const char byte : bytes)
            crc = crc >> 8 ^ table_[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF];
        return ~crc;
    }

private:
    std::array<std::uint32_t, 256> table_{};
};

inline constexpr Crc Crc32(0xEDB88320);

/// Identifies a file: the CRC-32 of its bytes and one zero byte after them. 0 when it is missing or unreadable.
std::uint32_t GetByteArrayCrc32(const std::string& path);
/// The same, with a red line for a file that is there but unreadable.
std::uint32_t GetByteArrayCrc32(Runtime& rt, const std::string& path);

} // namespace qerl
