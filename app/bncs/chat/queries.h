#pragma once

#include "app/bncs/session.h"

// What commands and windows send to the chat server. Requests about a user are in requests.h, the clan's in clan.h.
namespace qerl::bncs {

enum LadderSort : std::uint32_t { kByRating = 0, kByWins = 2, kByGamesPlayed = 3 };

struct Ladder {
    std::string_view product; // its four-letter code
    std::uint32_t league = 1;
    std::uint32_t sortMethod = kByRating;
};

/// Ranks count from 0.
void RequestLadderPage(Session& session, const Ladder& ladder, std::uint32_t firstRank, std::uint32_t count);
void RequestLadderRank(Session& session, const Ladder& ladder, std::string_view name);

/// Game type 0 stands for all.
void RequestGameList(Session& session, std::uint16_t gameType, std::uint32_t mostGames);
void RequestGameInfo(Session& session, std::string_view name, std::string_view password);

void RequestRealmList(Session& session);

/// Stores all four fields on the server, which takes them only for the account that is logged on.
void WriteProfile(Session& session, const UserProfile& profile);

} // namespace qerl::bncs
