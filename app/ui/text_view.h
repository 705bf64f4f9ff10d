#pragma once

#include "app/ui/styled_line.h"

#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QTimer>

#include <deque>
#include <unordered_map>

namespace qerl {
class CoreLibrary;
}

namespace qerl::ui {

/// A text pane with clickable web addresses that never interprets markup. To take a flood, it queues what is appended
/// and shows it in one edit at most every 16 ms, skipping lines that would scroll out of the pane anyway.
class TextView final : public QPlainTextEdit, public TextPane {
public:
    explicit TextView(const CoreLibrary& core, QWidget* parent = nullptr);

    void Append(TextStyle style, std::string_view text) override;
    void OpenAddress(std::string_view address) override;

    /// Shows what is queued at once.
    void Flush();
    /// All that the pane holds, but for transient lines.
    StyledLines SavableLines();
    /// Puts older lines above what the pane holds.
    void Prepend(StyledLines older);

private:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    bool IsAtEnd() const;
    void ScrollToEnd();
    void StartLine();
    void FlushUnlessFlooded();
    void InsertQueued();
    void RemoveOldestLines();
    void InsertRun(QTextCursor& cursor, TextStyle style, std::string_view text);
    const QTextCharFormat& FormatOf(TextStyle style, bool link);
    StyledLines ShownLines() const;
    std::string LinkUnder(QPoint point) const;

    const CoreLibrary& core_;
    std::deque<StyledLine> queued_{1}; // the first continues the document's last line
    bool lineEnded_ = false;           // the break waits for more text, so that no empty line trails
    bool appended_ = false;            // since the timer last fired
    unsigned keptFormats_ = 0;         // how many were in use when the document was last built afresh
    QTimer flushTimer_;
    QDeadlineTimer flushDeadline_;
    std::unordered_map<std::uint32_t, QTextCharFormat> formats_;
};

} // namespace qerl::ui
