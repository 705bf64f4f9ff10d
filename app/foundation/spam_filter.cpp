#include "app/foundation/spam_filter.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/date_format.h"
#include "app/foundation/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qerl {
namespace {

struct Category {
    std::string_view name;
    std::uint32_t limit;
};

constexpr int kEvents = 1;
constexpr Category kCategories[] = {{"event", 500}, {"chat message", 1000}, {"whisper", 1000}, {"notification", 500}};
constexpr int kCategoryCount = std::size(kCategories);

/// What is printed this soon after the user's own input counts as the user's doing.
constexpr Ticks kOwnOutputWindow = 2500;

SpamBurst& BurstOf(Runtime& rt, int category) {
    return rt.output.bursts[category - 1];
}

bool IsOverLimit(int category, std::uint32_t level) {
    return level > kCategories[category - 1].limit;
}

std::uint32_t WeightOf(std::size_t length) {
    return length < 80 ? 180 : static_cast<std::uint32_t>(std::nearbyint(1.5 * static_cast<double>(length) + 100));
}

/// Red and green lines also carry errors and progress, so only arrivals and departures are filtered.
bool MayHold(int category, std::string_view text) {
    if (category != kEvents)
        return category != 0;
    const std::string lower = ToLower(text);
    return Contains(lower, "is here") || Contains(lower, "the channel");
}

void EndBurst(Runtime& rt, int category, std::uint32_t level) {
    const SpamBurst burst = std::exchange(BurstOf(rt, category), {.LastLevel = level});
    if (burst.HeldCount == 1) {
        PrintLine(rt, TimePrefixAt(rt, ToLocalTime(rt, burst.HeldTime)), burst.HeldLine);
        return;
    }
    const Segment notice(
        kGrey, fmt::format("[{} {}s were filtered]", FormatThousands(burst.HeldCount), kCategories[category - 1].name));
    PrintLine(rt, TimePrefix(rt), {&notice, 1}, true);
}

/// Adds the line to its own category, lets the others decay, and returns its category's level.
std::uint32_t UpdateAllLevels(Runtime& rt, int own, std::uint32_t weight) {
    std::uint32_t ownLevel = 0;
    for (int category = 1; category <= kCategoryCount; ++category) {
        const std::uint32_t level = UpdateDecayCounter(rt.core, category, category == own ? weight : 0);
        if (category == own)
            ownLevel = level;
        if (IsOverLimit(category, BurstOf(rt, category).LastLevel) && !IsOverLimit(category, level))
            EndBurst(rt, category, level);
    }
    return ownLevel;
}

bool HoldIfBursting(Runtime& rt, std::span<const Segment> line, std::string_view text) {
    const int category = SpamCategory(rt, line.front().color);
    const std::uint32_t weight = WeightOf(text.size());
    const bool anyLevel = std::ranges::any_of(rt.output.bursts, &SpamBurst::LastLevel);
    const std::uint32_t level = anyLevel ? UpdateAllLevels(rt, category, weight) : 0;
    if (!MayHold(category, text))
        return false;

    SpamBurst& burst = BurstOf(rt, category);
    burst.LastLevel = anyLevel ? level : UpdateDecayCounter(rt.core, category, weight);
    if (!IsOverLimit(category, burst.LastLevel))
        return false;
    ++burst.HeldCount;
    burst.HeldTime = rt.clock.UnixTime();
    burst.HeldLine.assign(line.begin(), line.end());
    return true;
}

void UpdateIndicator(Runtime& rt) {
    bool active = false;
    std::uint64_t held = 0;
    for (int category = 1; category <= kCategoryCount; ++category) {
        active = active || IsOverLimit(category, BurstOf(rt, category).LastLevel);
        held += BurstOf(rt, category).HeldCount;
    }
    rt.display.ShowSpamIndicator(active ? fmt::format("Spam filter active! [{:04}]", held % 10'000) : "");
}

} // namespace

int SpamCategory(const Runtime& rt, ChatColor color) {
    switch (color) {
    case kRed:
    case kGreen:
        return kEvents;
    case kNearWhite:
        return 2;
    case kLightGrey:
        return 3;
    case kYellow:
        return rt.bnet.ChannelListingDone ? 4 : 0;
    default:
        return 0;
    }
}

bool ProcessChatOutput(Runtime& rt, std::span<const Segment> line, std::string_view text) {
    if (!rt.settings.SpamFilter)
        return false;
    const bool held = MillisecondsSince(rt, rt.LastInputTime) > kOwnOutputWindow && HoldIfBursting(rt, line, text);
    UpdateIndicator(rt);
    return held;
}

} // namespace qerl
