#pragma once

#include "platform/random_source.h"

namespace qerl::test {

/// Hands out the bytes that it was given, then zeros.
struct ScriptedRandom final : RandomSource {
    std::uint32_t Next32() override {
        const std::uint32_t byte = static_cast<unsigned char>(bytes[0]);
        bytes.erase(0, 1);
        return byte << 24;
    }

    std::string bytes;
};

} // namespace qerl::test
