#pragma once

#include "app/bncs/replies/handlers.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"

#include <fmt/core.h>
#include <vector>

namespace qerl::bncs {

/// Prints one line of a reply. The whole of it is cleaned, so the arguments may come straight from the server.
template <class... Arguments>
void Report(Session& session, ChatColor color, fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    AddChat(session.rt, color, CleanText(session.rt.core, fmt::format(format, std::forward<Arguments>(arguments)...)));
}

/// A port in a socket address has its high byte first.
inline int ReadNetworkPort(PacketReader& reader) {
    const int high = reader.ReadByte();
    return high << 8 | reader.ReadByte();
}

/// Stops at the end of the message, whatever the count says.
inline std::vector<std::string_view> ReadNames(PacketReader& reader, std::size_t count) {
    std::vector<std::string_view> names;
    while (names.size() < count && !reader.AtEnd())
        names.push_back(reader.ReadString());
    return names;
}

} // namespace qerl::bncs
