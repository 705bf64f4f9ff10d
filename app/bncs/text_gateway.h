#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

void TextLogonStart(Session& session);
/// Takes one line of the text gateway, without its CR LF.
void ParseTextLine(Session& session, std::string_view line);

} // namespace qerl::bncs
