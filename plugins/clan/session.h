#pragma once

#include "plugins/clan/host.h"
#include "plugins/clan/records.h"

namespace tovrel {

class ClanWindow;

/// Dies with the membership.
struct ClanState {
    std::string tag; // empty outside a clan
    ClanRank ownRank = kInitiate;
    RankLists members;
};

struct Session {
    bool InClan() const { return !clan.tag.empty(); }
    bool IsOfficer() const { return clan.ownRank >= kOfficer; }

    const Host host;
    ClanState clan;
    PendingRequests requests;
    std::string ownName;
    bool inChat = false;
    ClanWindow* window = nullptr; // while it is open
};

} // namespace tovrel
