/*
 * Records what is printed and what plugins are told. A pane gathers appended pieces as coloured
 * segments, one list per line, and both ways of taking the lines empty that store, so a line is
 * handed out once.
 */
#include "tests/support/fake_display.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"

namespace qerl {

void PrintTo(const Segment& segment, std::ostream* out) {
    *out << fmt::format("{:06X} \"{}\"", segment.color, segment.text);
}

} // namespace qerl

namespace qerl::test {

void FakePane::Append(TextStyle style, std::string_view more) {
    text += more;
    // A break inside a line, as before a dump, is followed by no time.
    if (lines_.empty() || (atLineStart_ && more.starts_with('['))) {
        lines_.emplace_back();
        if (more.starts_with('['))
            more = RightOf(more, "] ");
    }
    // After a CR LF, "[12:00:00] Hi" opens a new line holding "Hi"; a piece without the bracket
    // continues the old line.
    atLineStart_ = more.ends_with("\r\n");
    if (!more.empty())
        lines_.back().emplace_back(style.color, more);
}

std::vector<Segments> FakePane::TakeSegments() {
    for (Segments& line : lines_) {
        if (!line.empty() && line.back().text.ends_with("\r\n"))
            line.back().text.resize(line.back().text.size() - 2);
        // Dropping the CR LF can leave an empty segment, as when it was printed on its own.
        std::erase_if(line, [](const Segment& segment) { return segment.text.empty(); });
    }
    // If a line is taken before its CR LF came, the empty list makes the next piece open a new
    // one.
    return std::exchange(lines_, {});
}

Lines FakePane::TakeLines() {
    Lines lines;
    for (const Segments& line : TakeSegments())
        lines.push_back(JoinedText(line));
    return lines;
}

void FakePlugins::CallPluginConnectNotifications(ConnectionKind kind, bool connected) {
    told.push_back(fmt::format("connect {} {:d}", static_cast<int>(kind), connected));
}

bool FakePlugins::CallPluginMessageNotifications(ConnectionKind kind, int id, std::string&, std::size_t) {
    told.push_back(fmt::format("message {} {}", static_cast<int>(kind), id));
    return answer;
}

bool FakePlugins::CallPluginCommandNotifications(std::string_view command) {
    told.push_back(fmt::format("command {}", command));
    return answer;
}

} // namespace qerl::test
