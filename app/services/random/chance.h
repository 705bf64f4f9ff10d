#pragma once

#include "platform/random_source.h"

#include <iterator>

namespace qerl::services {

inline bool OneIn(RandomSource& random, int count) {
    return random.Below(count) == count - 1;
}

/// The list must not be empty.
template <class List>
const auto& Pick(RandomSource& random, const List& list) {
    return list[random.Below(std::size(list))];
}

} // namespace qerl::services
