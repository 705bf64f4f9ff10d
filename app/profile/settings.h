#pragma once

#include "app/foundation/registry.h"
#include "app/profile/session.h"

namespace qerl::profile {

inline constexpr std::string_view kKeyRoot = R"(Software\Ardmoor\Qerl)";

/// The registry, pointed at the values that all profiles share, or at those of the profile in use.
clsRegistryRoutines GlobalKey(const Runtime& rt);
clsRegistryRoutines ProfileKey(const Runtime& rt);

/// Replaces the settings by the stored ones. A value that cannot be read is reported and takes its default.
void LoadSettings(Session& session);
void SaveSettings(Session& session);
/// Stores one product's entry of `NewsCache`, which `SaveSettings` leaves alone.
void SaveNews(Runtime& rt, int product);
/// Writes values of the profile that are not settings; a failure is reported.
void SaveValues(Runtime& rt, const ValueChanges& changes);

/// Warns of a store that has dropped the last character of its texts.
void WarnIfCorrupt(Runtime& rt);

} // namespace qerl::profile
