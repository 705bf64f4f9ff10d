#pragma once

#include "app/foundation/core_library.h"
#include "platform/platform.h"

#include <stdexcept>

namespace qerl {

/// Why the program cannot start; `reason` goes into the title of the message box.
struct StartupFailure : std::runtime_error {
    StartupFailure(const char* reason, const std::string& text) : std::runtime_error(text), reason(reason) {}
    const char* reason;
};

/// Of the core library that was built with this program. The build defines it.
std::uint32_t RecordedCoreChecksum();

/// Throws `StartupFailure` for a library that is missing, is not the expected one, or does not load.
std::unique_ptr<CoreLibrary> LoadCoreLibrary(const std::string& programFolder, std::uint32_t checksum,
                                             const Platform& platform);

} // namespace qerl
