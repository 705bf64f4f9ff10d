#pragma once

#include "app/state/program_info.h"

#include <vector>

namespace qerl {

/// Reads "-notray", "-service" and the profile's name. Throws `std::invalid_argument` for a name that would lead out
/// of the profiles' folder.
void ReadCommandLine(const std::vector<std::string>& arguments, ProgramInfo& program);

} // namespace qerl
