/*
 * Declares the functions that paint one row of the channel, BotNet and IRC user lists onto a given
 * canvas.
 */
#pragma once

#include "app/ui/icons/icon_sets.h"
#include "app/ui/lists/row_canvas.h"

namespace qerl::botnet {
struct Session;
}

namespace qerl::ui {

void DrawChannelUser(RowCanvas& canvas, const Runtime& rt, const IconSets& icons, const ChannelRow& row);
void DrawBotNetUser(RowCanvas& canvas, const botnet::Session& session, const BotNetRow& row);
void DrawIRCUser(RowCanvas& canvas, const Runtime& rt, const IRCRow& row);

} // namespace qerl::ui
