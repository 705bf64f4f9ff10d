/*
 * Looks up what the settings say about a server address: how long ago it was restarted and what
 * its gateway is called. Both settings are lists separated by commas whose entries are split at
 * spaces, and both lookups let a later matching entry replace an earlier one. Only the restart
 * lookup stops early, at an entry that names the address exactly.
 */
#include "app/bncs/chat/servers.h"

#include "app/foundation/bytes.h"
#include "app/foundation/core_database.h"
#include "app/foundation/date_format.h"
#include "app/foundation/date_parse.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace qerl::bncs {
namespace {

constexpr std::int64_t kMaxUptimeMinutes = 100 * 24 * 60;
constexpr std::size_t kMaxGatewayNameLength = 20;

/// 0 for a moment too far back to be believed, or still to come.
int MinutesSince(const Runtime& rt, std::int64_t localTime) {
    // Both times are cut to whole minutes before subtracting, so going from 10:00:59 to 10:01:00
    // already counts as one minute.
    const std::int64_t minutes = LocalNow(rt) / 60 - localTime / 60;
    return minutes > 0 && minutes <= kMaxUptimeMinutes ? static_cast<int>(minutes) : 0;
}

} // namespace

int GetServerUptime(const Runtime& rt, std::string_view address) {
    int minutes = 0;
    for (const std::string_view entry : Split(rt.settings.ServerRestartDate, ",")) {
        const auto words = Split(entry, " "); // pattern, date, time
        if (words.size() != 3)
            continue;
        const bool exact = EqualsIgnoreCase(words[0], address);
        if (!exact && !MatchCommaPatterns(rt.core, address, words[0]))
            continue;
        // A date that cannot be parsed leaves the result of an earlier match in place, whereas one
        // that is out of range sets it to 0.
        if (const auto restart = ParseDateTime(rt.locale, words[1], words[2]))
            minutes = MinutesSince(rt, *restart);
        if (exact)
            break;
    }
    return minutes;
}

std::string GetGatewayName(const Runtime& rt, std::string_view address, bool withSuffix) {
    const auto matches = [&](std::string_view pattern) {
        return EqualsIgnoreCase(pattern, address) || MatchCommaPatterns(rt.core, address, pattern);
    };
    std::string_view name;
    for (const std::string_view entry : Split(rt.settings.Gateways, ",")) {
        const auto words = Split(Trim(entry), " "); // patterns, then the name
        // Every word but the last is a pattern, and one match is enough. An entry of a single word
        // has no pattern and is passed over.
        if (words.size() >= 2 && std::any_of(words.begin(), words.end() - 1, matches))
            name = words.back().substr(0, kMaxGatewayNameLength);
    }
    if (name.empty() || !withSuffix || !IsDottedNumber(address))
        return std::string(name);
    // The suffix is the last part of a numeric address, which tells apart servers of one gateway:
    // "East" and an address ending in .7 give "East (.7)".
    return fmt::format("{} ({})", name, address.substr(address.rfind('.')));
}

} // namespace qerl::bncs
