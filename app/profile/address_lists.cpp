#include "app/profile/address_lists.h"

#include "app/foundation/bytes.h"
#include "app/foundation/text.h"

#include <utility>

namespace qerl::profile {
namespace {

constexpr int kRandomEachTime = 1;
constexpr int kRandomStart = 2;

bool IsProxyAddress(std::string_view entry) {
    const std::int64_t port = Contains(entry, ":") ? NumericValue(RightOf(entry, ":")) : 1;
    return IsDottedNumber(LeftOf(entry, ":")) && port > 0 && port <= 65535;
}

} // namespace

std::string ParseAddressList(std::string_view list, bool strict) {
    if (!Contains(list, ","))
        return std::string(list);
    std::vector<std::string_view> kept;
    for (const std::string_view entry : Split(list, ","))
        if (strict ? IsProxyAddress(Trim(entry)) : !Trim(entry).empty())
            kept.push_back(Trim(entry));
    return Join(kept, ",");
}

bool ParseServerAddress(std::string_view text, ServerAddress& address) {
    const auto parts = Split(text, ":");
    const auto port = parts.size() > 1 ? ParseInteger(parts[1]) : address.port;
    if (!port || !std::in_range<std::uint16_t>(*port))
        return false;
    if (!parts.empty())
        address = {std::string(parts[0]), static_cast<int>(*port)};
    return true;
}

std::string PickRandomEntry(RandomSource& random, std::string_view list) {
    const auto entries = Split(list, ",");
    return std::string(Trim(entries.size() > 1 ? entries[random.Below(entries.size())] : list));
}

ProxyChoice GetNextSOCKSEntry(Session& session, std::string_view list, bool retrying) {
    const auto entries = Split(list, ",");
    if (entries.size() <= 1)
        return {std::string(list)};

    const int mode = session.rt.settings.RandomSOCKS;
    std::size_t& cursor = session.proxyRotation.SOCKSCursor;
    if (mode == kRandomEachTime && retrying && cursor < entries.size())
        return {std::string(entries[cursor]), cursor};
    if (mode == kRandomEachTime ||
        (mode == kRandomStart && !std::exchange(session.proxyRotation.randomStartDone, true)))
        cursor = session.rt.random.Below(entries.size());
    const std::size_t index = cursor < entries.size() ? cursor : 0;
    cursor = index + 1;
    return {std::string(entries[index]), index};
}

} // namespace qerl::profile
