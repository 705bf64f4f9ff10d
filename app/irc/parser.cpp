#include "app/irc/parser.h"

// TODO: placeholders
namespace qerl::irc {

void ParseIRCMessage(Session&, std::string_view) {}

} // namespace qerl::irc
