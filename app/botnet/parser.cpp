#include "app/botnet/parser.h"

// TODO: placeholders
namespace qerl::botnet {

void ParseBotNetMessage(Session&, std::string_view) {}

} // namespace qerl::botnet
