#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qerl::core {

/// The first `sizeof(Number)` bytes, highest first.
template <class Number>
Number ReadBigEndian(std::string_view bytes) {
    Number value = 0;
    for (const unsigned char byte : bytes.substr(0, sizeof(Number)))
        value = value << 8 | byte;
    return value;
}

template <class Number>
void AppendBigEndian(std::string& bytes, Number value) {
    for (int shift = 8 * sizeof(Number) - 8; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift);
}

/// The first four bytes, lowest first. Missing bytes count as 0.
inline std::uint32_t ReadDword(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    return value;
}

inline std::string DwordBytes(std::uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(value >> shift);
    return bytes;
}

/// Zeroes a secret in a way that the compiler may not leave out.
inline void Wipe(std::span<char> secret) {
    for (volatile char& byte : secret)
        byte = 0;
}

} // namespace qerl::core
