#pragma once

#include "tests/fuzz/targets.h"

namespace qerl::fuzz {

/// Opens the target in a new program and plays the input to it. Returns what the chat pane showed for the input.
std::string RunInput(const Target& target, std::string_view input);

} // namespace qerl::fuzz
