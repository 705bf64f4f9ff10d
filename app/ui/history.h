#pragma once

#include "app/foundation/runtime.h"

// The chat pane's contents, kept between runs in "history.rtf" unless "Disable logging" is on.
namespace qerl::ui {

class TextView;

void LoadHistory(const Runtime& rt, TextView& pane);
void SaveHistory(Runtime& rt, TextView& pane);

} // namespace qerl::ui
