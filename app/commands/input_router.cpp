#include "app/commands/input_router.h"

// TODO: placeholders
namespace qerl::commands {

void SendInputLine(Session&, std::string_view, bool) {}

} // namespace qerl::commands
