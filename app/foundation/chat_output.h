#pragma once

#include "app/foundation/colors.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/runtime.h"

#include <fmt/core.h>

#include <span>

namespace qerl {

/// Prints one time-stamped line in the chat pane and the log, unless the spam filter holds it back.
/// The texts are printed as they are: what comes from a peer passes `CleanText` first.
void AddChat(Runtime& rt, ChatColor color, std::string_view text);
void AddChat(Runtime& rt, std::initializer_list<Segment> line);
void AddChatSegments(Runtime& rt, std::span<const Segment> line);

/// Prints a line that stays out of the log and the saved history.
void AddSecretChat(Runtime& rt, ChatColor color, std::string_view text);

/// Prints one line in a pane of the network monitor.
void AddDebug(Runtime& rt, MonitorChannel channel, ChatColor color, std::string_view text);

/// The time in the profile's format, in brackets and followed by a blank.
const std::string& TimePrefix(Runtime& rt);
std::string TimePrefixAt(const Runtime& rt, std::int64_t localTime);

/// Writes a line to the pane, past the length check and the spam filter.
void ShowLine(Runtime& rt, const std::string& timePrefix, std::span<const Segment> line, bool italic = false);
/// `ShowLine`, and the log as well.
void PrintLine(Runtime& rt, const std::string& timePrefix, std::span<const Segment> line, bool italic = false);

std::string JoinedText(std::span<const Segment> line);

/// Draws the user's eye to the window when the text holds one of the "Notify keywords", or always with `force`.
void FlashOnEvent(Runtime& rt, std::string_view text, bool force);

} // namespace qerl
