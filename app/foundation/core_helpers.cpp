/*
 * Adapts the core library's small helper exports to C++ types: results written through pointers
 * come back by value, and a view is copied where the library needs terminated text.
 */
#include "app/foundation/core_helpers.h"

#include "app/foundation/bytes.h"

#include <algorithm>

namespace qerl {

TimeSpan SplitMilliseconds(const CoreLibrary& core, std::uint64_t span) {
    TimeSpan parts;
    int days = 0;
    core.SplitMilliseconds(&span, &days, &parts.hours, &parts.minutes, &parts.seconds);
    // The detour through an unsigned type keeps large counts positive: 3,000,000,000 days in an
    // int read as -1,294,967,296, and the cast restores them before the value widens to 64 bits.
    parts.days = static_cast<std::uint32_t>(days);
    return parts;
}

std::uint64_t FileTimeAddDays(const CoreLibrary& core, std::uint64_t fileTime, std::uint32_t days) {
    // The export gets the address of this function's own copy, so the caller's time stays as it
    // is.
    return core.AddDaysToFileTime(&fileTime, days);
}

std::string CleanText(const CoreLibrary& core, std::string_view text) {
    std::string terminated(text);
    // Text without control characters skips the library. ByteOf matters here: as a signed char,
    // 0xE9 would be -23 and count as a control character.
    if (std::ranges::none_of(text, [](char character) { return ByteOf(character) < ' '; }))
        return terminated;
    std::ranges::replace(terminated, '\0', '.'); // a NUL would hide the rest from the library
    return FetchResult([&](char* buffer) { return core.SanitizeText(terminated.c_str(), buffer); });
}

std::uint32_t RandomLong(const CoreLibrary& core, bool seed) {
    const std::uint32_t value = core.GetRandomNumber(seed);
    return seed ? 0 : value;
}

void AppendColoredText(const CoreLibrary& core, TextPane& pane, bool italic, ChatColor color, const std::string& text) {
    core.AppendColoredText(&pane, italic, color, text.c_str());
}

void HandleLinkClick(const CoreLibrary& core, TextPane& pane, const std::string& link) {
    core.HandleLinkClick(&pane, link.c_str());
}

void RedrawWindowNow(const CoreLibrary& core, ListView& list) {
    core.RedrawWindowNow(&list);
}

std::uint32_t UpdateDecayCounter(const CoreLibrary& core, int index, std::uint32_t amount) {
    return core.UpdateDecayCounter(index, amount);
}

bool ResetDecayCounters(const CoreLibrary& core) {
    // Index 0 names no counter; together with an amount of 0 it asks for the reset.
    return core.UpdateDecayCounter(0, 0) != 0;
}

} // namespace qerl
