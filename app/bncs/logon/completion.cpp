#include "app/bncs/logon/completion.h"

// TODO: placeholders
namespace qerl::bncs {

void CompleteLogon(Session&) {}

void RequestChatEntry(Session&) {}

void ResumeLogon(Session&) {}

} // namespace qerl::bncs
