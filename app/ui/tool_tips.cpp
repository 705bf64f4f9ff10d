/*
 * Shows plain-text tips sooner than the toolkit would and keeps them current. Each control with a
 * tip has a child object that filters its events, remembers the pointer's position and starts a
 * timer. When the pointer has rested long enough, that object asks its source for the text, wraps
 * and escapes it, and hands it to `QToolTip`. Later calls find the object again by its name.
 */
#include "app/ui/tool_tips.h"

#include "app/foundation/files.h"
#include "app/ui/look.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace qerl::ui {
namespace {

constexpr char kToolName[] = "toolTipSource";
constexpr std::size_t kLongestTip = 2000; // a server chooses the length of its message of the day

// The width is in pixels, the times are in milliseconds.
struct TipStyle {
    int width;
    int delay;
    int duration;
};

/// Breaks a line to the width, and indents every part as far as the first.
QStringList Wrap(const QString& line, int width) {
    const QString text = line.trimmed();
    const QString indent = line.left(line.indexOf(text));
    QTextLayout layout(text, QToolTip::font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // A deep indent may not squeeze the text below half the width: with a width of 300 and an
    // indent of 200, the room is 150 and the tip grows wider.
    const int room = std::max(width - QFontMetrics(layout.font()).horizontalAdvance(indent), width / 2);

    QStringList parts;
    layout.beginLayout();
    for (QTextLine part = layout.createLine(); part.isValid(); part = layout.createLine()) {
        // The width decides how much text the part takes, so it must be set before the length is
        // read.
        part.setLineWidth(room);
        parts << indent + text.mid(part.textStart(), part.textLength());
    }
    layout.endLayout();
    return parts;
}

/// The toolkit guesses whether a tip is markup, so the only safe form of a plain text is markup that spells it.
QString ToMarkup(std::string_view text, int width) {
    QStringList lines;
    for (const std::string_view line : SplitLines(text.substr(0, kLongestTip)))
        lines << Wrap(ToShownText(line), width);
    // Escaping comes after wrapping, so that an entity is neither measured nor split. The `pre`
    // style keeps the breaks and indents made above.
    return "<p style='white-space:pre'>" + lines.join('\n').toHtmlEscaped() + "</p>";
}

// The control is its parent, so it goes when the control does and the reference stays valid.
class Tool final : public QObject {
public:
    Tool(QWidget& control, TipStyle style, TipSource source)
        : QObject(&control), control_(control), style_(style), source_(std::move(source)) {
        setObjectName(kToolName);
        delay_.setSingleShot(true);
        delay_.callOnTimeout(this, &Tool::Show);
        // Without tracking, moves are reported only while a button is held, and those do not start
        // the timer.
        control.setMouseTracking(true);
        control.installEventFilter(this);
    }

    void Renew() {
        // All controls share one tip on screen, so its text tells whether it is this control's.
        if (!shown_.isEmpty() && QToolTip::isVisible() && QToolTip::text() == shown_)
            Show();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            pointer_ = static_cast<QHelpEvent*>(event)->pos();
            Show();
            return true;
        }
        if (event->type() == QEvent::MouseMove)
            OnMove(*static_cast<QMouseEvent*>(event));
        if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress)
            delay_.stop();
        return false;
    }

    void OnMove(const QMouseEvent& event) {
        pointer_ = event.pos();
        // Each move starts the wait again: with a delay of 100, moves at 0, 50 and 90 ms show the
        // tip at 190.
        if (event.buttons() == Qt::NoButton)
            delay_.start(style_.delay);
    }

    void Show() {
        if (QApplication::activePopupWidget())
            return;
        const Tip tip = source_(pointer_);
        const QString markup = tip.text.empty() ? QString() : ToMarkup(tip.text, style_.width);
        // An empty text hides the tip. An unchanged one that is still visible is left alone.
        if (markup != shown_ || !QToolTip::isVisible())
            QToolTip::showText(control_.mapToGlobal(pointer_), markup, &control_, tip.area, style_.duration);
        shown_ = markup;
    }

    QWidget& control_;
    TipStyle style_;
    TipSource source_;
    QTimer delay_;
    QPoint pointer_;
    QString shown_;
};

Tool* FindTool(const QWidget& control) {
    // Only direct children count, or the tool of a nested control might be taken for this one's.
    return dynamic_cast<Tool*>(control.findChild<QObject*>(kToolName, Qt::FindDirectChildrenOnly));
}

void SetTool(QWidget& control, TipStyle style, TipSource source) {
    // The old tool must go first, or both would answer the same events.
    delete FindTool(control);
    new Tool(control, style, std::move(source));
}

} // namespace

void SetListToolTip(QWidget& control, int milliseconds, TipSource source) {
    SetTool(control, {.width = 300, .delay = 100, .duration = milliseconds}, std::move(source));
}

void SetControlToolTip(QWidget& control, std::string text) {
    SetTool(control, {.width = 210, .delay = 60, .duration = 8000},
            [text = std::move(text)](QPoint) { return Tip{text}; });
}

void RenewToolTip(QWidget& control) {
    if (Tool* tool = FindTool(control))
        tool->Renew();
}

} // namespace qerl::ui
