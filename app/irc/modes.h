#pragma once

#include "app/irc/session.h"

namespace qerl::irc {

/// Gives and takes the prefixes that a text such as "+mo-v alice bob" names.
void ApplyIRCModeChange(Session& session, std::string_view modeText, std::string_view channel);

/// Reads the value of a server's CHANMODES announcement, such as "beI,k,l,imnt".
ArgumentModes ReadArgumentModes(std::string_view announced);

} // namespace qerl::irc
