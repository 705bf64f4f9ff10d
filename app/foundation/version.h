#pragma once

#include "app/foundation/runtime.h"

namespace qerl {

/// The program's name, description, version and build.
std::string VersionLine();

void PrintVersion(Runtime& rt);

} // namespace qerl
