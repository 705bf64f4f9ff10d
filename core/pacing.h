#pragma once

#include "platform/clock.h"

#include <array>

namespace qerl::core {

/// A score that loses one unit every two milliseconds.
struct DecayCounter {
    std::uint32_t level = 0;
    Ticks mark = 0; // of the last addition; 0 before the first
};

using DecayCounters = std::array<DecayCounter, 5>;

struct SendPacingState {
    std::uint32_t lastSendTime = 0;
    std::uint32_t millisecondCredit = 0;
    std::uint32_t secondCredit = 0;
};

} // namespace qerl::core
