#pragma once

#include "platform/clock.h"
#include "platform/views.h"

#include <array>
#include <concepts>
#include <string>
#include <vector>

namespace qerl {

/// A piece of a line in one colour.
struct Segment {
    template <class Text>
        requires std::constructible_from<std::string, Text>
    Segment(ChatColor color, Text&& text) : color(color), text(std::forward<Text>(text)) {}
    bool operator==(const Segment&) const = default;

    ChatColor color;
    std::string text;
};

using Segments = std::vector<Segment>;

/// One category of lines in the spam filter.
struct SpamBurst {
    std::uint32_t LastLevel = 0;
    std::uint64_t HeldCount = 0;
    std::int64_t HeldTime = 0;
    Segments HeldLine;
};

struct LogState {
    std::string buffer;
    std::int64_t lastSecond = 0;
    int eventsThisSecond = 0;
};

/// Formatting the time for every line of a flood would cost more than the line.
struct TimePrefixCache {
    std::int64_t unixTime = -1;
    std::string format;
    std::string text;
};

struct OutputState {
    bool ChatWritten = false; // since the history was last saved
    std::array<SpamBurst, 4> bursts;
    LogState log;
    TimePrefixCache timePrefix;
    Ticks lastFlash = 0;
};

} // namespace qerl
