#pragma once

#include "app/foundation/runtime.h"

// Beside each downloaded file in the program folder lies "<name>_info.cfi" with the server's time stamp of that copy.
// The names come from the server, so anything but a plain file name is refused.
namespace qerl {

/// Whether the local copy is at least as new as the server's.
bool CheckUpdateFileTime(Runtime& rt, std::string_view name, std::uint64_t serverTime);

/// Call this only once the file has arrived whole, or a stale copy would count as current for good.
bool RecordFileTime(Runtime& rt, std::string_view name, std::uint64_t serverTime);

} // namespace qerl
