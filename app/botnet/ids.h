#pragma once

#include <cstdint>

namespace qerl::botnet {

/// Three ids mean one thing from the server and another from a client.
enum BotNetMessageId : std::uint8_t {
    kBncKeepAlive = 0x00,
    kBncLogon = 0x01,
    kBncStats = 0x02,
    kBncDatabase = 0x03,
    kBncCommand = 0x04,
    kBncCycle = 0x05,
    kBncUserInfo = 0x06,
    kBncUserLogoff = 0x07,
    kBncCommandToAll = 0x07, // from a client
    kBncViolation = 0x08,
    kBncCommandToOne = 0x08, // from a client
    kBncServerVersion = 0x09,
    kBncDatabasePassword = 0x09, // from a client
    kBncProtocolVersion = 0x0A,
    kBncChat = 0x0B,
    kBncAdministration = 0x0C,
    kBncAccount = 0x0D,
    kBncChatControl = 0x10,
};

/// Each protocol version, named for what it brought.
enum ProtocolVersion : int {
    kVersionFirst = 1,
    kVersionAccounts = 2,  // assumed until the server says otherwise
    kVersionDatabases = 3, // a user's record names the database
    kVersionRights = 4,    // flags, senders, reasons, and marks at the end of a transfer
};

/// The layout of any other version's records is unknown.
constexpr bool IsKnownVersion(int version) {
    return version >= kVersionFirst && version <= kVersionRights;
}

} // namespace qerl::botnet
