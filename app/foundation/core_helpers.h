#pragma once

#include "app/foundation/core_library.h"

// The core library's time, text, random, view and pacing exports.
namespace qerl {

struct TimeSpan {
    std::int64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

TimeSpan SplitMilliseconds(const CoreLibrary& core, std::uint64_t span);
std::uint64_t FileTimeAddDays(const CoreLibrary& core, std::uint64_t fileTime, std::uint32_t days);

/// Makes a peer's text fit to print: a tab becomes four blanks, any other control character a dot.
std::string CleanText(const CoreLibrary& core, std::string_view text);

/// Seeds the generator and returns 0, or draws from it. Not for secrets.
std::uint32_t RandomLong(const CoreLibrary& core, bool seed = false);

void AppendColoredText(const CoreLibrary& core, TextPane& pane, bool italic, ChatColor color, const std::string& text);
/// Opens the link if it is a web address.
void HandleLinkClick(const CoreLibrary& core, TextPane& pane, const std::string& link);
void RedrawWindowNow(const CoreLibrary& core, ListView& list);

/// Adds to one of the decaying counters 1 to 4, or with an amount of 0 reads it.
std::uint32_t UpdateDecayCounter(const CoreLibrary& core, int index, std::uint32_t amount);
bool ResetDecayCounters(const CoreLibrary& core);

} // namespace qerl
