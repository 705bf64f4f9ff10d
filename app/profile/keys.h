#pragma once

#include "app/foundation/runtime.h"

// What loading and saving have in common.
namespace qerl::profile {

std::string VersionByteName(int product);
std::string NewsName(int product);

/// `action` is "loading" or "saving".
void WarnAboutSettings(Runtime& rt, std::string_view action, std::string_view description);
void ReportStoreProblems(Runtime& rt, std::string_view action);

} // namespace qerl::profile
