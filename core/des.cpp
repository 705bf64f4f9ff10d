/*
 * Runs the DES rounds on 64-bit blocks held as numbers. The S-boxes and the permutation P are
 * merged into lookup tables at compile time, so that a round takes eight lookups. MakeRoundKeys
 * turns seven key bytes into sixteen round keys of 48 bits, and DesBlock goes through them
 * forwards to encrypt and backwards to decrypt.
 */
#include "core/des.h"

#include "core/byte_order.h"

#include <bit>
#include <span>
#include <utility>

namespace qerl::core {
namespace {

// The tables of FIPS 46-3. They count bits from 1, starting at the highest.
// clang-format off
constexpr std::uint8_t kShifts[] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr std::uint8_t kPC2[] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

constexpr std::uint8_t kP[] = {
    16,  7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2,  8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};

constexpr std::uint8_t kSBoxes[8][4][16] = {
    {{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
     { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
     { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
     {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}},
    {{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
     { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
     { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
     {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}},
    {{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
     {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
     {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
     { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}},
    {{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
     {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
     {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
     { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}},
    {{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
     {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
     { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
     {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}},
    {{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
     {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
     { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
     { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}},
    {{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
     {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
     { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
     { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}},
    {{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
     { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
     { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
     { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr int kRegisterBits = 28;
constexpr std::uint64_t kRegisterMask = (1U << kRegisterBits) - 1;

// Position 1 is the highest of `width` bits, and the first entry of the table ends up highest in
// the result. With width 4 and the table {4, 1}, binary 0001 gives 10.
constexpr std::uint64_t Permute(std::uint64_t bits, int width, std::span<const std::uint8_t> table) {
    std::uint64_t result = 0;
    for (const int position : table)
        result = result << 1 | (bits >> (width - position) & 1);
    return result;
}

/// What each box gives for each input, with P already applied.
constexpr auto kBoxOutputs = [] {
    std::array<std::array<std::uint32_t, 64>, 8> outputs{};
    for (int box = 0; box < 8; ++box) {
        for (int input = 0; input < 64; ++input) {
            // The outer two input bits choose the row and the middle four the column: input 37,
            // binary 100101, reads row 3, column 2, which is 8 in the first box.
            const std::uint64_t nibble = kSBoxes[box][(input >> 4 & 2) | (input & 1)][input >> 1 & 15];
            // Box 0 fills the highest four bits before P. As P only moves bits, the outputs of
            // different boxes do not overlap and can be joined with OR.
            outputs[box][input] = static_cast<std::uint32_t>(Permute(nibble << (28 - 4 * box), 32, kP));
        }
    }
    return outputs;
}();

// Rotating by 5 brings bits 32 and 1 to 5 to the bottom for box 0, and each further box needs 4
// more; `std::rotl` treats the 33 of the last box as 1. The round key holds the six bits for box 0
// at its top, hence the shift by 42.
std::uint32_t Feistel(std::uint32_t half, std::uint64_t roundKey) {
    std::uint32_t result = 0;
    // E hands each box its own four bits and the neighbour on either side.
    for (int box = 0; box < 8; ++box)
        result |= kBoxOutputs[box][(std::rotl(half, 4 * box + 5) ^ roundKey >> (42 - 6 * box)) & 63];
    return result;
}

std::uint64_t RotateRegister(std::uint64_t bits, int shift) {
    // Bits pushed out of the 28 return at the bottom, and the mask removes their copies above.
    return (bits << shift | bits >> (kRegisterBits - shift)) & kRegisterMask;
}

} // namespace

DesRoundKeys MakeRoundKeys(std::string_view key) {
    // Seven bytes leave the top eight bits of the number zero, so C is bits 55 to 28 and D the
    // rest. A shorter key would move that split.
    const auto registers = ReadBigEndian<std::uint64_t>(key.substr(0, kDesKeySize));
    std::uint64_t c = registers >> kRegisterBits;
    std::uint64_t d = registers & kRegisterMask;
    DesRoundKeys keys;
    for (std::size_t round = 0; round < keys.size(); ++round) {
        // The rotations add up from round to round, to a full turn of 28 after the last.
        c = RotateRegister(c, kShifts[round]);
        d = RotateRegister(d, kShifts[round]);
        keys[round] = Permute(c << kRegisterBits | d, 2 * kRegisterBits, kPC2);
    }
    return keys;
}

std::uint64_t DesBlock(std::uint64_t block, const DesRoundKeys& keys, DesDirection direction) {
    auto left = static_cast<std::uint32_t>(block >> 32);
    auto right = static_cast<std::uint32_t>(block);
    for (std::size_t round = 0; round < keys.size(); ++round) {
        left ^= Feistel(right, keys[direction == DesDirection::Encrypt ? round : keys.size() - 1 - round]);
        std::swap(left, right);
    }
    // The halves are joined crosswise to undo the last swap. Without this, running the keys in
    // reverse would not restore the block.
    return std::uint64_t{right} << 32 | left;
}

} // namespace qerl::core
