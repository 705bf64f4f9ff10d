#pragma once

#include "app/state/shared_state.h"

namespace qerl::ui {

enum class UserList { Channel, BotNet, IRC };

std::string WindowCaption(const SharedState& state);
std::string TrayTip(const SharedState& state);
/// The text of the strip above the list.
std::string ListCaption(const SharedState& state, UserList list);

} // namespace qerl::ui
