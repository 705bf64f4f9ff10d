#include "core/des.h"

#include <gtest/gtest.h>

#include <string>

namespace qerl::core {
namespace {

// clang-format off
constexpr int kInitialPermutation[] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3, 61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr int kPC1[] = {
    57, 49, 41, 33, 25, 17,  9, 1, 58, 50, 42, 34, 26, 18, 10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12,  4};
// clang-format on

/// `DesBlock` with the three steps that it leaves out.
std::uint64_t StandardDes(std::uint64_t block, std::uint64_t key, DesDirection direction) {
    std::string registers(7, '\0');
    for (int i = 0; i < 56; ++i)
        registers[i / 8] |= static_cast<char>((key >> (64 - kPC1[i]) & 1) << (7 - i % 8));
    std::uint64_t permuted = 0;
    for (const int position : kInitialPermutation)
        permuted = permuted << 1 | (block >> (64 - position) & 1);

    const std::uint64_t output = DesBlock(permuted, MakeRoundKeys(registers), direction);
    std::uint64_t result = 0;
    for (int i = 0; i < 64; ++i)
        result |= (output >> (63 - i) & 1) << (64 - kInitialPermutation[i]);
    return result;
}

TEST(Des, AgreesWithPublishedVectors) {
    EXPECT_EQ(StandardDes(0x0123456789ABCDEF, 0x133457799BBCDFF1, DesDirection::Encrypt), 0x85E813540F0AB405);

    // Rivest's "Testing implementations of DES", which reaches every entry of every box.
    std::uint64_t value = 0x9474B8E8C73BCA7D;
    for (int i = 0; i < 16; ++i)
        value = StandardDes(value, value, i % 2 == 0 ? DesDirection::Encrypt : DesDirection::Decrypt);
    EXPECT_EQ(value, 0x1B1A2DDB4C642438U);
}

} // namespace
} // namespace qerl::core
