#pragma once

#include "app/foundation/runtime.h"

#include <span>

namespace qerl {

/// The category, 1 to 4, of a line that begins in this colour; 0 for lines that are never filtered.
int SpamCategory(const Runtime& rt, ChatColor color);

/// True when the line is part of a burst and is held back. Also reports the bursts that have ended.
bool ProcessChatOutput(Runtime& rt, std::span<const Segment> line, std::string_view text);

} // namespace qerl
