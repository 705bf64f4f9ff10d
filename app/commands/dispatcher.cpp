#include "app/commands/dispatcher.h"

// TODO: placeholders
namespace qerl::commands {

bool ProcessCommand(Session&, std::string_view) {
    return {};
}

} // namespace qerl::commands
