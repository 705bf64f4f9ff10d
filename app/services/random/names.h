#pragma once

#include "app/services/session.h"

namespace qerl::services {

/// A user name from "randomnames.txt", or one made of a monster's. The fallback when neither file yields any.
std::string MakeRandomName(Session& session, std::string_view fallback);
/// Disguises a text as players do, and drops what a user name cannot hold.
std::string MangleName(RandomSource& random, std::string text);

} // namespace qerl::services
