#pragma once

#include "app/state/links.h"

namespace qerl {

/// One of the four protocols whose messages carry an id byte and a WORD with their whole length.
struct Framing {
    std::string_view name;
    std::string_view idPrefix;
    ConnectionKind kind;
    MonitorChannel channel;
    std::uint8_t mark; // the header is mark, id, length; with 0 for no mark it is length, id

    constexpr std::size_t HeaderSize() const { return mark ? 4 : 3; }
    constexpr std::size_t IdOffset() const { return mark ? 1 : 2; }
    constexpr std::size_t LengthOffset() const { return mark ? 2 : 0; }

    std::string Frame(std::uint8_t id, std::string_view body) const;
    /// As traces and reports name a message: "SID_000F".
    std::string NameOf(std::uint8_t id) const;
};

inline constexpr Framing kBNCSFraming{"BNCS", "SID_", ConnectionKind::BattleNet, MonitorChannel::BattleNet, 0xFF};
inline constexpr Framing kBotNetFraming{"BotNet", "BNC_", ConnectionKind::BotNet, MonitorChannel::BotNet, 0x01};
inline constexpr Framing kBNLSFraming{"BNLS", "BNLS_", ConnectionKind::LogonService, MonitorChannel::LogonService, 0};
inline constexpr Framing kMCPFraming{"MCP", "MCP_", ConnectionKind::Realm, MonitorChannel::Realm, 0};

/// A length field. Throws `std::overflow_error` for more than the 32,767 bytes that peers take.
std::string MakeLength(std::size_t length);

} // namespace qerl
