/*
 * Sends requests about news, profiles, user data and file times, and remembers those about a user
 * until their reply comes. AddRequest files such a request under a new cookie, which travels in
 * the message; TakeRequests later uses the cookie of the reply to find out which user, kind and
 * key it was about. News and file times leave no entry in `PendingRequests`. The messages are all
 * built in the shared packet buffer, so each must be sent before the next is begun.
 */
#include "app/bncs/chat/requests.h"

#include "app/bncs/chat/clan.h"
#include "app/bncs/chat/news.h"
#include "app/foundation/bytes.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"

#include <algorithm>
#include <iterator>

namespace qerl::bncs {
namespace {

// Some servers never answer some requests.
constexpr std::size_t kMostPendingRequests = 1000;

/// Returns the request's cookie.
std::uint32_t AddRequest(Session& session, std::string_view kind, std::string_view name, std::string_view key = {}) {
    auto& pending = session.connection.replies.PendingRequests;
    // The oldest request gives way, being the least likely to be answered still. A reply that does
    // come for it finds no entry.
    if (pending.size() >= kMostPendingRequests)
        pending.pop_front();
    pending.push_back({std::string(kind), std::string(name), GetRequestCookie(session.rt), std::string(key)});
    return pending.back().cookie;
}

// Inserts the head of a user data request for one account. Exactly `keyCount` keys must follow
// before the packet is sent.
clsPacketBuffer& StartUserDataRequest(Session& session, std::size_t keyCount, std::uint32_t cookie,
                                      std::string_view account) {
    constexpr std::uint32_t kAccounts = 1;
    return session.rt.packet.InsertDWORD(kAccounts).InsertDWORD(keyCount).InsertDWORD(cookie).InsertString(account);
}

} // namespace

void RequestNews(Session& session) {
    // This must come before the packet is filled, because it works out the `NewestNewsTime` that
    // is sent as the starting point.
    ShowCachedNews(session);
    session.rt.packet.InsertDWORD(session.connection.replies.NewestNewsTime).SendBNCSPacket(session.socket, kSidNews);
}

void RequestProfile(Session& session, std::string_view name, std::uint32_t clanTag) {
    clsPacketBuffer& packet = session.rt.packet;
    const std::string account = NormalizeQueryName(name);
    if (!IsClanTag(clanTag)) {
        const std::uint32_t cookie = AddRequest(session, kPlainRequest, account);
        packet.InsertDWORD(cookie).InsertString(account).SendBNCSPacket(session.socket, kSidProfile);
        return;
    }
    // The clan tag itself serves as the kind here, so the entry also tells which clan was asked
    // about. It keeps the name as the caller gave it, while the server gets the normalized
    // account.
    const std::uint32_t cookie = AddRequest(session, EscapeNulls(MakeDWORD(clanTag)), name);
    packet.InsertDWORD(cookie).InsertDWORD(clanTag).InsertString(account);
    packet.SendBNCSPacket(session.socket, kSidClanMemberInfo);
}

void RequestUserData(Session& session, std::string_view name, std::string_view kind,
                     std::span<const std::string_view> keys) {
    const std::string account = NormalizeQueryName(name);
    clsPacketBuffer& packet = StartUserDataRequest(session, keys.size(), AddRequest(session, kind, account), account);
    for (const std::string_view key : keys)
        packet.InsertString(ReplaceAll(key, "?", kind));
    // The entry holds the kind but no key; only RequestUserKey records the key it asked for.
    packet.SendBNCSPacket(session.socket, kSidReadUserData);
}

void RequestUserKey(Session& session, std::string_view name, std::string_view key) {
    const std::string account = NormalizeQueryName(name);
    const std::uint32_t cookie = AddRequest(session, kPlainRequest, account, key);
    StartUserDataRequest(session, 1, cookie, account)
        .InsertString(key)
        .SendBNCSPacket(session.socket, kSidReadUserData);
}

// Takes a cookie but adds no pending request. The send queue uses this as its probe after a line.
void RequestFileTime(Session& session, std::string_view fileName, std::uint32_t tag) {
    session.rt.packet.InsertDWORD(GetRequestCookie(session.rt)).InsertDWORD(tag).InsertString(fileName);
    session.rt.packet.SendBNCSPacket(session.socket, kSidFileTime);
}

std::vector<PendingRequest> TakeRequests(Session& session, std::uint32_t cookie) {
    auto& pending = session.connection.replies.PendingRequests;
    const auto isAnswered = [cookie](const PendingRequest& request) { return request.cookie == cookie; };
    std::vector<PendingRequest> answered;
    // Requests are appended as they are made, so copying from the back gives the newest first. The
    // copy has to come before the erasure, which removes the same entries.
    std::copy_if(pending.rbegin(), pending.rend(), std::back_inserter(answered), isAnswered);
    std::erase_if(pending, isAnswered);
    return answered;
}

} // namespace qerl::bncs
