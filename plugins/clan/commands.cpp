/*
 * Answers the clan commands that the user types. The handler matches the text without its slash
 * and without regard to letter case, then calls a function that prints its own refusal or result.
 * An invitation ends in a request to the server, whose answer comes back later as a message, while
 * the statistics are read from the session as it stands.
 */
#include "plugins/clan/handlers.h"
#include "plugins/clan/requests.h"

namespace tovrel {
namespace {

using hoxl::kRed, hoxl::kYellow;

constexpr std::string_view kInvitePrefix = "claninvite ";
// Indexed by ClanRank, so the order must follow that enumeration.
constexpr std::string_view kRankWords[] = {"an initiate", "a half-member", "a member", "an officer", "the leader"};

bool RequireClan(const Session& session) {
    if (!session.InClan())
        PrintLine(session.host, kRed, "You are currently not a member of any Warcraft III clan.");
    return session.InClan();
}

void Invite(Session& session, std::string_view name) {
    if (!RequireClan(session))
        return;
    if (!session.IsOfficer())
        return PrintLine(session.host, kRed, "Only Chieftains and Shamans may invite users to join the clan.");
    PrintFormatted(session.host, kYellow, "{} has been invited to join your clan.", name);
    RequestInvitation(session, name);
}

// The user's own rank is kept as the server sent it, so a value above kLeader must not index the
// table. A rank of 7 gives "an unknown rank (7)".
std::string RankWords(ClanRank rank) {
    return rank <= kLeader ? std::string(kRankWords[rank]) : fmt::format("an unknown rank ({})", int{rank});
}

void PrintStats(const Session& session) {
    if (!RequireClan(session))
        return;
    PrintFormatted(session.host, kYellow, "You are {} of Clan {}.", RankWords(session.clan.ownRank), session.clan.tag);
    const RankLists& members = session.clan.members;
    // One officer and three members give "1 officer" and "3 members", and an empty rank gives "0
    // initiates". The leader is part of the total but has no entry of its own.
    const auto countOf = [&](ClanRank rank, std::string_view noun) {
        return fmt::format("{} {}{}", members[rank].size(), noun, members[rank].size() == 1 ? "" : "s");
    };
    if (members.Count() > 0)
        PrintFormatted(session.host, kYellow, "There are {} members ({}, {}, {}, and {}).", members.Count(),
                       countOf(kOfficer, "officer"), countOf(kMember, "member"), countOf(kHalfMember, "half-member"),
                       countOf(kInitiate, "initiate"));
}

} // namespace

bool ClanCommandHandler(Session& session, std::string_view command) {
    // The prefix test below takes at most 11 characters, and a shorter command is compared whole
    // and fails. "ClanInvite Bob" passes it and leaves "Bob".
    if (EqualsIgnoreCase(command, "claninvite"))
        PrintLine(session.host, kRed, "The syntax of this command is: /claninvite <name>.");
    else if (EqualsIgnoreCase(command.substr(0, kInvitePrefix.size()), kInvitePrefix))
        Invite(session, command.substr(kInvitePrefix.size()));
    else if (EqualsIgnoreCase(command, "clanstats"))
        PrintStats(session);
    else
        return false;
    return true;
}

} // namespace tovrel
