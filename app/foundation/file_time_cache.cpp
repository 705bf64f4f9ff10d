/*
 * Decides whether a local file is at least as new as the server's, by a time kept in a small side
 * file next to it. CheckUpdateFileTime prefers the recorded time and falls back on the file's own
 * write time if there is no side file. When that fallback succeeds, it records the server's time,
 * which later checks then use. Failures to read or write are reported in red and count as not
 * current.
 */
#include "app/foundation/file_time_cache.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/date_format.h"
#include "app/foundation/files.h"
#include "app/foundation/packet_reader.h"

#include <chrono>
#include <filesystem>

namespace qerl {
namespace {

constexpr std::string_view kTag = "1IFC";
// The tag's 4 bytes and 8 for the file time.
constexpr std::size_t kSideFileSize = 12;

bool IsCacheable(std::string_view name) {
    // The name becomes part of paths in the program folder, hence the demand for a plain file
    // name.
    return name.size() > 4 && IsPlainFileName(name);
}

std::string SideFileOf(const Runtime& rt, std::string_view name) {
    return fmt::format("{}{}_info.cfi", rt.program.ProgramFolder, name);
}

std::optional<std::uint64_t> RecordedTime(const std::string& sideFile) {
    const auto bytes = ReadFile(sideFile);
    if (!bytes || bytes->size() < kSideFileSize)
        return std::nullopt;
    PacketReader reader(*bytes);
    reader.Skip(kTag.size());
    return reader.ReadFileTime();
}

std::optional<std::uint64_t> LastWriteTime(const std::string& path) {
    using namespace std::chrono;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    // Rounds down to whole seconds, so a fraction of a second in the write time is lost before the
    // comparison.
    return UnixTimeToFileTime(floor<seconds>(file_clock::to_sys(written)).time_since_epoch().count());
}

/// The trail tells how far the check got.
bool ReportFailure(Runtime& rt, std::string_view trail) {
    AddChat(rt, kRed, fmt::format("Critical error: CheckUpdateFileTime ({})", trail));
    return false;
}

} // namespace

bool CheckUpdateFileTime(Runtime& rt, std::string_view name, std::uint64_t serverTime) {
    const std::string path = rt.program.ProgramFolder + std::string(name);
    if (!IsCacheable(name) || !FileExists(path))
        return false;
    if (FileExists(SideFileOf(rt, name))) {
        const auto recorded = RecordedTime(SideFileOf(rt, name));
        return recorded ? *recorded >= serverTime : ReportFailure(rt, "a");
    }
    const auto written = LastWriteTime(path);
    // The record is written only for a file that is new enough, and the answer is true only if
    // writing succeeds.
    return written ? *written >= serverTime && RecordFileTime(rt, name, serverTime) : ReportFailure(rt, "ad");
}

bool RecordFileTime(Runtime& rt, std::string_view name, std::uint64_t serverTime) {
    if (!IsCacheable(name))
        return false;
    // The low half goes first: 0x01D9000012345678 is stored as 0x12345678, then 0x01D90000.
    const std::string record = std::string(kTag) + MakeDWORD(serverTime & 0xFFFFFFFF) + MakeDWORD(serverTime >> 32);
    return rt.files.Replace(SideFileOf(rt, name), record) || ReportFailure(rt, "0");
}

} // namespace qerl
