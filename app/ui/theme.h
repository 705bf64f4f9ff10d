#pragma once

namespace qerl::ui {

/// Makes every window of the program dark, to go with the panes: charcoal, or with `black` all but black.
void ApplyTheme(bool black);

} // namespace qerl::ui
