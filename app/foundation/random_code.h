#pragma once

#include "platform/random_source.h"

namespace qerl {

/// A password of 7 to 10 characters, none of which is easily taken for another.
std::string GetRandomCode(RandomSource& random);

} // namespace qerl
