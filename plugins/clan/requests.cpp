/*
 * Turns each clan action into one message queued on the session's host. A body opens with a
 * four-byte cookie, followed where needed by a name and a rank byte. Apart from setting the
 * message of the day, which carries cookie 0, a request takes its cookie from the session's
 * pending requests.
 */
#include "plugins/clan/requests.h"

#include "plugins/clan/wire.h"

namespace tovrel {
namespace {

constexpr std::size_t kLongestMotd = 127;

void Send(const Session& session, MessageId id, std::string_view body) {
    session.host.NetQueueMessage(id, body.data(), static_cast<int>(body.size()));
}

std::string Cookie(Session& session, std::string_view name = {}) {
    return DwordField(session.requests.AddRequest(name));
}

std::string CookieAndName(Session& session, std::string_view name) {
    return Cookie(session, name) + TextField(name);
}

} // namespace

void RequestClanMotd(Session& session) {
    if (session.InClan())
        Send(session, kMotd, Cookie(session));
}

void RequestMemberList(Session& session) {
    if (session.InClan())
        Send(session, kMemberList, Cookie(session));
}

void RequestDisband(Session& session) {
    Send(session, kDisband, Cookie(session));
}

void RequestInvitation(Session& session, std::string_view name) {
    Send(session, kInvite, CookieAndName(session, name));
}

void RequestRemoval(Session& session, std::string_view name) {
    Send(session, kRemoveMember, CookieAndName(session, name));
}

void RequestRankChange(Session& session, std::string_view name, int rank) {
    // Sent as one bare byte after the name's terminator.
    Send(session, kChangeRank, CookieAndName(session, name) + static_cast<char>(rank));
}

void SetClanMotd(Session& session, std::string_view text) {
    Send(session, kSetMotd, DwordField(0) + TextField(text.substr(0, kLongestMotd)));
}

} // namespace tovrel
