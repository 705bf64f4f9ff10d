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
    std::string PendingNewsEntries;  // received, and cached once the greeting ends the reply
    std::int32_t NewestNewsTime = 0; // of the cache, when the news was asked for
    std::string NewsText;
    std::string MessageOfTheDay;
    std::string LadderTarget;
    std::string OwnClanTag; // tags are held as `EscapeNulls` gives them
    std::string ClanCreationName;
    std::string ClanCreationTag;
    std::uint32_t ClanCreationCookie = 0; // 0 until the tag check has listed candidates
    RealmTicket realm;
};

} // namespace qerl::bncs
