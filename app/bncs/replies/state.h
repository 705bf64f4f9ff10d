#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace qerl::bncs {

/// A profile, user-data or clan-member request that has not been answered.
struct PendingRequest {
    std::string kind; // "none", a product code or a clan tag
    std::string name;
    std::uint32_t cookie = 0;
    std::string key; // of a request for one key
};

/// What the chat server's realm logon reply hands to the realm client.
struct RealmTicket {
    std::string RealmStartupHead;
    std::string RealmStartupData;
    std::string RealmAccountName;
    std::string MCPServer;
    int MCPPort = 0;
};

/// Dies with the connection.
struct ReplyState {
    std::deque<PendingRequest> PendingRequests;
    std::string NewsText;
    std::string MessageOfTheDay;
    std::string LadderTarget;
    std::string OwnClanTag;
    std::string ClanCreationName;
    std::string ClanCreationTag;
    std::uint32_t ClanCreationCookie = 0;
    RealmTicket realm;
};

} // namespace qerl::bncs
