#pragma once

#include "app/bncs/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::bncs {

void OnGameList(Session& session, Message& message);
void OnGameCreated(Session& session, Message& message);
void OnTeamInvitation(Session& session, Message& message);
void OnUserData(Session& session, Message& message);
void OnProfile(Session& session, Message& message);
void OnNews(Session& session, Message& message);
void OnLadderPage(Session& session, Message& message);
void OnLadderRank(Session& session, Message& message);
void OnRealmLogon(Session& session, Message& message);
void OnRealmList(Session& session, Message& message);
void OnFriendAdded(Session& session, Message& message);
void OnClanCandidates(Session& session, Message& message);
void OnClanFoundersInvited(Session& session, Message& message);
void OnClanInvitation(Session& session, Message& message);
void OnClanInfo(Session& session, Message& message);
void OnClanLeft(Session& session, Message& message);
void OnClanMemberRemoved(Session& session, Message& message);
void OnClanRankChanged(Session& session, Message& message);
void OnClanMemberInfo(Session& session, Message& message);

} // namespace qerl::bncs
