#include "app/bncs/replies/handlers.h"

// TODO: placeholders
namespace qerl::bncs {

void OnGameList(Session&, Message&) {}

void OnGameCreated(Session&, Message&) {}

void OnTeamInvitation(Session&, Message&) {}

void OnUserData(Session&, Message&) {}

void OnProfile(Session&, Message&) {}

void OnNews(Session&, Message&) {}

void OnLadderPage(Session&, Message&) {}

void OnLadderRank(Session&, Message&) {}

void OnRealmLogon(Session&, Message&) {}

void OnRealmList(Session&, Message&) {}

void OnFriendAdded(Session&, Message&) {}

void OnClanCandidates(Session&, Message&) {}

void OnClanFoundersInvited(Session&, Message&) {}

void OnClanInvitation(Session&, Message&) {}

void OnClanInfo(Session&, Message&) {}

void OnClanLeft(Session&, Message&) {}

void OnClanMemberRemoved(Session&, Message&) {}

void OnClanMemberStatus(Session&, Message&) {}

void OnClanRankChanged(Session&, Message&) {}

void OnClanMemberInfo(Session&, Message&) {}

} // namespace qerl::bncs
