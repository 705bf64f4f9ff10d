#pragma once

#include <string_view>

namespace qerl {

/// The text that goes with a socket error's number.
std::string_view GetErrorDescription(int number);

} // namespace qerl
