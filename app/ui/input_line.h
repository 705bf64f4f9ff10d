#pragma once

#include "app/foundation/message_history.h"
#include "app/foundation/runtime.h"

#include <QLineEdit>

#include <functional>

namespace qerl::ui {

/// Where the user types. Enter sends the text, a pasted block line by line; the arrow keys bring sent lines back.
class InputLine final : public QLineEdit {
public:
    using Sender = std::function<void(std::string_view line)>;

    InputLine(Runtime& rt, Sender send, QWidget* parent = nullptr);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void Submit();
    void SendBlock(std::string_view block);

    Runtime& rt_;
    Sender send_;
    clsMessageHistory history_;
};

} // namespace qerl::ui
