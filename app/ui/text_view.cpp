#include "app/ui/text_view.h"

#include "app/foundation/colors.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"
#include "app/ui/links.h"
#include "app/ui/look.h"

#include <QDesktopServices>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <utility>

namespace qerl::ui {
namespace {

constexpr int kFlushInterval = 16;
/// Showing a line costs far more than receiving it. So once this many are queued, the flush waits for a lull: most of
/// them are about to be pushed out by newer ones.
constexpr std::size_t kFloodLines = 500;
constexpr int kLull = 2;
constexpr int kLongestWait = 200;
constexpr int kTransientProperty = QTextFormat::UserProperty;
/// A document never forgets a format, and with colourful names every stranger brings a new one.
constexpr std::size_t kMostNewFormats = 2000;
/// Starting afresh loses the reader's place, so that waits until what they were reading has left the pane.
constexpr std::size_t kMostNewFormatsWhileReading = 4 * TextView::kMaxLines;

TextStyle StyleOf(const QTextCharFormat& format) {
    const QColor color = format.foreground().color();
    return {static_cast<ChatColor>(color.red() | color.green() << 8 | color.blue() << 16), format.fontItalic(),
            format.boolProperty(kTransientProperty)};
}

} // namespace

TextView::TextView(const CoreLibrary& core, QWidget* parent) : QPlainTextEdit(parent), core_(core) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setMouseTracking(true);
    SetColors(*this, kWhite, kPaneBackground);
    flushTimer_.setSingleShot(true);
    flushTimer_.callOnTimeout(this, &TextView::FlushUnlessFlooded);
}

void TextView::Append(TextStyle style, std::string_view text) {
    while (!text.empty()) {
        if (lineEnded_)
            StartLine();
        const std::string_view line = LeftOf(text, "\n");
        lineEnded_ = line.size() < text.size();
        queued_.back().Append(style, line.substr(0, line.size() - line.ends_with('\r')));
        text = Mid(text, line.size() + 1);
    }
    appended_ = true;
    if (!flushTimer_.isActive()) {
        flushTimer_.start(kFlushInterval);
        flushDeadline_.setRemainingTime(kLongestWait);
    }
}

void TextView::StartLine() {
    if (queued_.size() < kMaxLines + 1) {
        queued_.emplace_back();
        return;
    }
    // The oldest line would never be seen; its storage serves for the new one.
    queued_.push_back(std::move(queued_.front()));
    queued_.pop_front();
    queued_.back().text.clear();
    queued_.back().runs.clear();
}

void TextView::OpenAddress(std::string_view address) {
    QDesktopServices::openUrl(QUrl(ToQString(address)));
}

void TextView::FlushUnlessFlooded() {
    if (std::exchange(appended_, false) && queued_.size() >= kFloodLines && !flushDeadline_.hasExpired())
        flushTimer_.start(kLull);
    else
        Flush();
}

void TextView::Flush() {
    flushTimer_.stop();
    QScrollBar& bar = *verticalScrollBar();
    const bool atBottom = IsAtEnd();
    const QTextCursor top(firstVisibleBlock()); // moves with its text when lines above it go
    const int lineInTop = bar.value() - top.block().firstLineNumber();
    InsertQueued();
    if (atBottom)
        ScrollToEnd();
    else
        bar.setValue(top.block().firstLineNumber() + lineInTop);
    if (formats_.size() - keptFormats_ > (atBottom ? kMostNewFormats : kMostNewFormatsWhileReading))
        Prepend({});
}

bool TextView::IsAtEnd() const {
    return verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

void TextView::ScrollToEnd() {
    // A long line is wrapped only when it is first measured, so the scroll bar's range may fall short of the end.
    QAbstractTextDocumentLayout& layout = *document()->documentLayout();
    Q_EMIT layout.documentSizeChanged(layout.documentSize());
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TextView::resizeEvent(QResizeEvent* event) {
    const bool atBottom = IsAtEnd();
    QPlainTextEdit::resizeEvent(event);
    if (atBottom)
        ScrollToEnd();
}

void TextView::InsertQueued() {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (const StyledLine& line : queued_) {
        if (&line != &queued_.front())
            cursor.insertBlock();
        line.ForEachRun([&](TextStyle style, std::string_view text) { InsertRun(cursor, style, text); });
    }
    cursor.endEditBlock();
    queued_.assign(1, {});
    RemoveOldestLines();
}

// `setMaximumBlockCount` would do this too, but it lays out each line that it removes.
void TextView::RemoveOldestLines() {
    const int excess = blockCount() - kMaxLines;
    if (excess <= 0)
        return;
    QTextCursor cursor(document());
    cursor.setPosition(document()->findBlockByNumber(excess).position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void TextView::InsertRun(QTextCursor& cursor, TextStyle style, std::string_view text) {
    for (std::string_view link; !(link = FindLink(text)).empty();) {
        const auto start = static_cast<std::size_t>(link.data() - text.data());
        cursor.insertText(ToQString(text.substr(0, start)), FormatOf(style, false));
        cursor.insertText(ToQString(link), FormatOf(style, true));
        text.remove_prefix(start + link.size());
    }
    cursor.insertText(ToQString(text), FormatOf(style, false));
}

const QTextCharFormat& TextView::FormatOf(TextStyle style, bool link) {
    const std::uint32_t key = (style.color & 0xFFFFFF) | style.italic << 24 | style.transient << 25 | link << 26;
    const auto [entry, isNew] = formats_.try_emplace(key);
    QTextCharFormat& format = entry->second;
    if (isNew) {
        format.setForeground(ToQColor(style.color));
        format.setFontItalic(style.italic);
        format.setFontUnderline(link);
        format.setProperty(kTransientProperty, style.transient);
    }
    return format;
}

StyledLines TextView::ShownLines() const {
    StyledLines lines;
    for (QTextBlock block = document()->begin(); block.isValid() && !document()->isEmpty(); block = block.next()) {
        StyledLine& line = lines.emplace_back();
        for (auto part = block.begin(); !part.atEnd(); ++part)
            line.Append(StyleOf(part.fragment().charFormat()), FromQString(part.fragment().text()));
    }
    return lines;
}

StyledLines TextView::SavableLines() {
    Flush();
    StyledLines lines = ShownLines();
    std::erase_if(lines, [](const StyledLine& line) {
        return std::ranges::any_of(line.runs, [](const StyledLine::Run& run) { return run.style.transient; });
    });
    return lines;
}

void TextView::Prepend(StyledLines older) {
    InsertQueued();
    lineEnded_ = lineEnded_ || (document()->isEmpty() && !older.empty());
    std::ranges::move(ShownLines(), std::back_inserter(older));
    if (older.empty())
        return;
    clear();
    formats_.clear();
    queued_.assign(std::make_move_iterator(older.begin()), std::make_move_iterator(older.end()));
    InsertQueued();
    keptFormats_ = static_cast<unsigned>(formats_.size());
    moveCursor(QTextCursor::End);
    ScrollToEnd(); // showing the cursor may stop a line short, and then the view would not follow
}

std::string TextView::LinkUnder(QPoint point) const {
    const QTextCursor cursor = cursorForPosition(point);
    if (!cursorRect(cursor).adjusted(-10, 0, 10, 0).contains(point)) // the nearest text may be far away
        return {};
    return std::string(LinkAt(FromQString(cursor.block().text()), cursor.positionInBlock()));
}

void TextView::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    viewport()->setCursor(LinkUnder(event->pos()).empty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
}

void TextView::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !textCursor().hasSelection())
        HandleLinkClick(core_, *this, LinkUnder(event->pos()));
}

} // namespace qerl::ui
