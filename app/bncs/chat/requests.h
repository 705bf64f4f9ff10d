#pragma once

#include "app/bncs/session.h"

#include <span>
#include <vector>

namespace qerl::bncs {

/// The kind of a request that is about no product and no clan.
inline constexpr std::string_view kPlainRequest = "none";

/// Shows the cached news and asks for what is newer.
void RequestNews(Session& session);
/// With a clan tag, asks for the user's membership instead.
void RequestProfile(Session& session, std::string_view name, std::uint32_t clanTag);
/// `kind` takes the place of every "?" in the keys.
void RequestUserData(Session& session, std::string_view name, std::string_view kind,
                     std::span<const std::string_view> keys);
/// Asks for one key, exactly as it is given.
void RequestUserKey(Session& session, std::string_view name, std::string_view key);
void RequestFileTime(Session& session, std::string_view fileName, std::uint32_t tag);

/// Removes the requests that a reply with this cookie answers, and returns them, the newest first.
std::vector<PendingRequest> TakeRequests(Session& session, std::uint32_t cookie);

} // namespace qerl::bncs
