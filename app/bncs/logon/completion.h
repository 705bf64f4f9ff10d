#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

void CompleteLogon(Session& session);
/// Asks to enter chat, then for the news, the channel list and the first channel.
void RequestChatEntry(Session& session);
/// Takes the step that was held back while the setup dialog was open.
void ResumeLogon(Session& session);

} // namespace qerl::bncs
