#pragma once

#include "app/foundation/message_history.h"
#include "app/foundation/runtime.h"

#include <QLineEdit>

#include <functional>
#include <memory>

namespace qerl::ui {

/// Where the user types. Enter sends the text, a pasted block line by line; the arrow keys bring sent lines back.
class InputLine final : public QLineEdit {
public:
    using Sender = std::function<void(std::string_view line)>;

    InputLine(Runtime& rt, Sender send, QWidget* parent = nullptr);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void WakeCaret();
    void Submit();
    void SendBlock(std::string_view block);

    Runtime& rt_;
    Sender send_;
    clsMessageHistory history_;
    const int flashTime_;
    const std::unique_ptr<Timer> caretTimer_;
};

} // namespace qerl::ui
