#include "app/bncs/dispatcher.h"

// TODO: placeholders
namespace qerl::bncs {

void HandleBNCSMessage(Session&, std::string_view) {}

} // namespace qerl::bncs
