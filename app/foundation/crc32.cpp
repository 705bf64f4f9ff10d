/*
 * Computes the checksum that identifies a file, and can report one that cannot be read.
 */
#include "app/foundation/crc32.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/files.h"

namespace qerl {

std::uint32_t GetByteArrayCrc32(const std::string& path) {
    const auto bytes = ReadFile(path);
    return bytes ? Crc32(*bytes + '\0') : 0;
}

std::uint32_t GetByteArrayCrc32(Runtime& rt, const std::string& path) {
    const std::uint32_t crc = GetByteArrayCrc32(path);
    // Zero may also be a genuine checksum, so a second read decides whether reading failed.
    if (crc == 0 && FileExists(path) && !ReadFile(path))
        AddChat(rt, kRed, "GetByteArrayCrc32");
    return crc;
}

} // namespace qerl
