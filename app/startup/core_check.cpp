#include "app/startup/core_check.h"

#include "app/foundation/crc32.h"
#include "app/foundation/files.h"

#include <fmt/core.h>

namespace qerl {

std::unique_ptr<CoreLibrary> LoadCoreLibrary(const std::string& programFolder, std::uint32_t checksum,
                                             const Platform& platform) {
    const std::string path = programFolder + std::string(kCoreLibraryFile);
    if (!FileExists(path))
        throw StartupFailure("Unable To Locate DLL",
                             fmt::format("The dynamic link library {} could not be found in the specified path {}.",
                                         kCoreLibraryFile, programFolder.substr(0, programFolder.size() - 1)));
    if (GetByteArrayCrc32(path) != checksum)
        throw StartupFailure("Checksum mismatch",
                             fmt::format("You may be using an older version of {}.", kCoreLibraryFile));
    try {
        return std::make_unique<CoreLibrary>(path, platform.clock, platform.random);
    } catch (const std::runtime_error& error) {
        throw StartupFailure("Bad Image", fmt::format("The application or DLL {} is not a valid Windows image.\r\n"
                                                      "You may be missing the required VC++ runtimes [{}]",
                                                      path, error.what()));
    }
}

} // namespace qerl
