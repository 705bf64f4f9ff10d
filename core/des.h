#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// DES as the other chat clients speak it: no initial or final permutation, and no PC-1.
namespace qerl::core {

inline constexpr std::size_t kDesKeySize = 7;

using DesRoundKeys = std::array<std::uint64_t, 16>;
enum class DesDirection { Decrypt, Encrypt };

/// The seven bytes are the registers C and D as they stand.
DesRoundKeys MakeRoundKeys(std::string_view key);

/// The block's first byte is the highest of the number.
std::uint64_t DesBlock(std::uint64_t block, const DesRoundKeys& keys, DesDirection direction);

} // namespace qerl::core
