/*
 * Turns coloured segments into time-stamped lines for the chat pane and the log. The AddChat
 * overloads lead to AddChatSegments, which refuses overlong lines, offers the rest to
 * ProcessChatOutput, and shows and logs only the lines for which that call answers false. ShowLine
 * and PrintLine skip both checks, so code that calls them directly prints unconditionally. The
 * time prefix is cached in rt.output, which also holds the time of the last window flash.
 */
#include "app/foundation/chat_output.h"

#include "app/foundation/date_format.h"
#include "app/foundation/log.h"
#include "app/foundation/spam_filter.h"
#include "app/foundation/text.h"

namespace qerl {
namespace {

constexpr std::size_t kLongestLine = 1024;
constexpr Ticks kFlashInterval = 10'000;

ChatColor TimePrefixColor(const Runtime& rt, ChatColor lineColor) {
    return rt.settings.BleedTimestamps ? lineColor : kNearWhite;
}

void ShowOverlongNotice(Runtime& rt, std::string_view text) {
    const Segment notice(kRed, fmt::format("Not showing {} character message! ({}...)", FormatThousands(text.size()),
                                           CleanText(rt.core, text.substr(0, 64))));
    ShowLine(rt, TimePrefix(rt), {&notice, 1});
}

} // namespace

void AddChat(Runtime& rt, ChatColor color, std::string_view text) {
    AddChat(rt, {{color, text}});
}

void AddChat(Runtime& rt, std::initializer_list<Segment> line) {
    AddChatSegments(rt, line);
}

void AddChatSegments(Runtime& rt, std::span<const Segment> line) {
    // Set even for an empty line, which prints nothing.
    rt.output.ChatWritten = true;
    if (line.empty())
        return;
    const std::string text = JoinedText(line);
    if (text.size() > kLongestLine) {
        // The notice goes straight to ShowLine, so neither it nor the overlong text reaches the
        // log or ProcessChatOutput. A line of exactly 1024 bytes still passes.
        ShowOverlongNotice(rt, text);
    } else if (!ProcessChatOutput(rt, line, text)) {
        ShowLine(rt, TimePrefix(rt), line);
        WriteLog(rt, TimePrefix(rt), text);
    }
}

void AddSecretChat(Runtime& rt, ChatColor color, std::string_view text) {
    TextPane& pane = rt.display.ChatPane();
    // Writing to the pane directly leaves out WriteLog. Both parts carry the transient mark, so
    // the prefix is treated like the text behind it.
    pane.Append({.color = TimePrefixColor(rt, color), .transient = true}, TimePrefix(rt));
    pane.Append({.color = color, .transient = true}, fmt::format("{}\r\n", text));
}

void AddDebug(Runtime& rt, MonitorChannel channel, ChatColor color, std::string_view text) {
    const std::string time = FormatDateTime(rt.locale, LocalNow(rt), "HH:MM:SS");
    AppendColoredText(rt.core, rt.display.MonitorPane(channel), false, color, fmt::format("[{}] {}\r\n", time, text));
}

const std::string& TimePrefix(Runtime& rt) {
    TimePrefixCache& cache = rt.output.timePrefix;
    const std::int64_t now = rt.clock.UnixTime();
    // The prefix is rebuilt when the second or the profile's format changes. Callers get a
    // reference to the cached text, so one that is kept shows the new time after a later rebuild.
    if (cache.unixTime != now || cache.format != rt.settings.Timestamp)
        cache = {now, rt.settings.Timestamp, TimePrefixAt(rt, ToLocalTime(rt, now))};
    return cache.text;
}

std::string TimePrefixAt(const Runtime& rt, std::int64_t localTime) {
    return fmt::format("[{}] ", FormatDateTime(rt.locale, localTime, rt.settings.Timestamp));
}

void ShowLine(Runtime& rt, const std::string& timePrefix, std::span<const Segment> line, bool italic) {
    // The line must hold at least one segment: the first lends its colour to the prefix, the last
    // to the line break.
    TextPane& pane = rt.display.ChatPane();
    AppendColoredText(rt.core, pane, false, TimePrefixColor(rt, line.front().color), timePrefix);
    for (const Segment& segment : line)
        AppendColoredText(rt.core, pane, italic, segment.color, segment.text);
    AppendColoredText(rt.core, pane, italic, line.back().color, "\r\n");
}

void PrintLine(Runtime& rt, const std::string& timePrefix, std::span<const Segment> line, bool italic) {
    ShowLine(rt, timePrefix, line, italic);
    WriteLog(rt, timePrefix, JoinedText(line));
}

std::string JoinedText(std::span<const Segment> line) {
    std::string text;
    for (const Segment& segment : line)
        text += segment.text;
    return text;
}

void FlashOnEvent(Runtime& rt, std::string_view text, bool force) {
    const std::string& keywords = rt.settings.NotifyKeywords;
    if (rt.settings.DisableWindowNotify || (keywords.empty() && !force))
        return;
    // With force the keywords do not matter, but the setting, the interval and the foreground
    // check still apply. A flash at 50,000 ms blocks others up to and including 60,000 ms. A
    // blocked event does not restart the wait, because lastFlash is set only on a real flash.
    if (MillisecondsSince(rt, rt.output.lastFlash) <= kFlashInterval || rt.display.IsInForeground())
        return;
    if (force || ContainsListItem(text, keywords)) {
        rt.display.FlashWindow();
        rt.output.lastFlash = GetPreciseTicks(rt);
    }
}

} // namespace qerl
