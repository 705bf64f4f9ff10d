#pragma once

#include "app/state/shared_state.h"

namespace qerl::ui {

enum class UserList { Channel, BotNet, IRC };

std::string WindowCaption(const SharedState& state);
std::string TrayTip(const SharedState& state);
/// The text of the strip above the list.
std::string ListCaption(const SharedState& state, UserList list);
/// What the empty input line shows: where a typed line would go.
std::string InputHint(const SharedState& state);

} // namespace qerl::ui
