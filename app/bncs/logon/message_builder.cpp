#include "app/bncs/logon/message_builder.h"

// TODO: placeholders
namespace qerl::bncs {

void BuildBNCSMessage(Session&, int) {}

void JoinChannel(Session&, std::string_view) {}

} // namespace qerl::bncs
