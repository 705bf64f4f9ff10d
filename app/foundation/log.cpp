/*
 * Gathers log lines in memory and appends them to one file per day in the profile's log folder.
 * WriteLog counts the lines of the current second and writes the buffer out when a new second
 * begins, so later lines wait for the next second's first line or for a call of FlushLog. When a
 * write fails, its lines are given up and a notice takes their place in the buffer.
 */
#include "app/foundation/log.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/date_format.h"
#include "app/foundation/files.h"
#include "app/foundation/version.h"

#include <fstream>
#include <utility>

namespace qerl {
namespace {

constexpr int kLinesPerSecond = 45;
/// Stands in for the lines of failed writes until one succeeds.
constexpr std::string_view kGapNotice = "\r\n *** Events lost ***\r\n\r\n";

bool ActualWriteLog(const Runtime& rt, std::string_view lines) {
    const std::int64_t now = LocalNow(rt);
    const std::string folder = LogFolder(rt.program);
    const std::string path = folder + FormatDateTime(rt.locale, now, "YYYY-MM-DD") + ".txt";
    CreateFolder(folder);
    // Asked before the stream opens, because opening for append creates the file and the heading
    // would then never be written.
    const bool isNew = !FileExists(path);
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (isNew)
        file << VersionLine() << "\r\nLog created on " << FormatDateTime(rt.locale, now, "dddd mmmm d yyyy")
             << ".\r\n\r\n";
    file << lines << std::flush;
    return file.good();
}

} // namespace

std::string LogFolder(const ProgramInfo& program) {
    return AddBackslash(program.ProgramFolder + "Logs/" + program.ProfileName);
}

void WriteLog(Runtime& rt, std::string_view timePrefix, std::string_view text) {
    if (rt.settings.DisableLogging)
        return;
    LogState& log = rt.output.log;
    const std::int64_t second = rt.clock.UnixTime();
    const bool isFirst = std::exchange(log.lastSecond, second) != second;
    log.eventsThisSecond = isFirst ? 1 : log.eventsThisSecond + 1;

    if (log.eventsThisSecond <= kLinesPerSecond)
        log.buffer.append(timePrefix).append(text).append("\r\n");
    else if (log.eventsThisSecond == kLinesPerSecond + 1)
        log.buffer += "\r\n *** Excessive events removed ***\r\n\r\n";
    // Comes after the append, so the first line of a second goes out together with those left over
    // from before.
    if (isFirst)
        FlushLog(rt);
}

void FlushLog(Runtime& rt) {
    const std::string lines = std::exchange(rt.output.log.buffer, {});
    if (lines.empty() || ActualWriteLog(rt, lines))
        return;
    rt.output.log.buffer = kGapNotice;
    if (lines.starts_with(kGapNotice)) // the user has been told, and nothing has been written since
        return;
    const Segment failure(kRed, "ActualWriteLog");
    ShowLine(rt, TimePrefix(rt), {&failure, 1}); // not logged: that is what failed
}

} // namespace qerl
