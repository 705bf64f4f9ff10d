#pragma once

#include "app/profile/session.h"

// Comma-separated lists of hosts and proxies.
namespace qerl::profile {

/// Trims the entries and drops the empty ones; when strict, also all but dotted addresses with a valid port or none.
/// A single entry is returned as it is.
std::string ParseAddressList(std::string_view list, bool strict);

/// Reads "host" or "host:port" into the address, which keeps what the text leaves out. False for a bad port.
bool ParseServerAddress(std::string_view text, ServerAddress& address);
std::string PickRandomEntry(RandomSource& random, std::string_view list);

struct ProxyChoice {
    std::string entry;
    std::size_t index = 0;
};

/// The next proxy in the order that "Random SOCKS" asks for. With `retrying`, the caller has moved the cursor back
/// to try the same proxy with SOCKS4.
ProxyChoice GetNextSOCKSEntry(Session& session, std::string_view list, bool retrying);

} // namespace qerl::profile
