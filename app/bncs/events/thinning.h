#pragma once

#include "app/bncs/events/state.h"

namespace qerl::bncs {

/// Takes repeated talk out of a large batch, and if much is left all but a sample. Returns how many events went.
std::size_t ThinOutTalk(std::vector<HeldEvent>& batch);

} // namespace qerl::bncs
