#pragma once

#include "app/ui/styled_line.h"

namespace qerl::ui {

std::string WriteRtf(const StyledLines& lines, std::string_view fontName, int pointSize);

/// Takes the text, its colours and its italics from any RTF, damaged or not, and ignores the rest.
/// Only as many of the last lines as a pane holds are kept.
StyledLines ReadRtf(std::string_view rtf);

} // namespace qerl::ui
