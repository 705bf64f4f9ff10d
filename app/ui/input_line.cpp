#include "app/ui/input_line.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/ui/guarded.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QKeyEvent>

namespace qerl::ui {
namespace {

constexpr std::size_t kMaxPastedLines = 21;
/// Blinking is all the work that an idle window does, so the caret stands still this long after the last key.
constexpr int kBlinkDuration = 10'000;

} // namespace

InputLine::InputLine(Runtime& rt, Sender send, QWidget* parent)
    : QLineEdit(parent),
      rt_(rt),
      send_(std::move(send)),
      flashTime_(QApplication::cursorFlashTime()),
      caretTimer_(rt.clock.MakeTimer()) {}

void InputLine::focusInEvent(QFocusEvent* event) {
    WakeCaret();
    QLineEdit::focusInEvent(event);
}

void InputLine::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    caretTimer_->Stop();
    QApplication::setCursorFlashTime(flashTime_); // every other control shares it
}

void InputLine::WakeCaret() {
    QApplication::setCursorFlashTime(flashTime_);
    caretTimer_->Start(kBlinkDuration, [this] {
        caretTimer_->Stop();
        QApplication::setCursorFlashTime(0);
    });
}

void InputLine::keyPressEvent(QKeyEvent* event) {
    WakeCaret();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Submit();
        break;
    case Qt::Key_Up:
        if (history_.AvailableUp())
            setText(ToQString(history_.MoveUp()));
        break;
    case Qt::Key_Down:
        if (history_.AvailableDown())
            setText(ToQString(history_.MoveDown()));
        break;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void InputLine::Submit() {
    Guarded(rt_, [this] {
        // Pasted line breaks are drawn as blanks, but stay in the text.
        SendBlock(ReplaceAll(FromQString(text()), "\r\n", "\n"));
        clear();
    });
}

void InputLine::SendBlock(std::string_view block) {
    const auto lines = Split(block, "\n");
    if (lines.size() > kMaxPastedLines) {
        AddChat(rt_, kRed, "You are doing that too much!");
        return;
    }
    for (const std::string_view line : lines) {
        if (line.empty())
            continue;
        send_(line);
        history_.Add(std::string(line));
    }
}

} // namespace qerl::ui
