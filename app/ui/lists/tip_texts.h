#pragma once

#include "app/ui/session.h"

namespace qerl::ui {

std::string GetChannelUserToolTip(const bncs::Session& session, const ChannelRow& row);
/// The state of all three connections, for the caption strip.
std::string GetChannelToolTip(const Session& session);

} // namespace qerl::ui
