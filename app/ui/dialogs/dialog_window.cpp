#include "app/ui/dialogs/dialog_window.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/files.h"
#include "app/foundation/text.h"
#include "app/ui/guarded.h"
#include "app/ui/look.h"

namespace qerl::ui {
namespace {

constexpr int kPointSize = 10;

} // namespace

DialogWindow::DialogWindow(Session& session, QWidget& mainWindow, const QString& name, std::string_view title)
    : QDialog(&mainWindow), session_(session), rt_(session.rt) {
    setObjectName(name);
    setWindowTitle(ToQString(title));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(MakeFont("Tahoma", kPointSize));
    connect(this, &QDialog::finished, this, [this] {
        rt_.OpenWindowFlags &= ~flag_;
        Guarded(rt_, [this] { Unload(); });
    });
}

void DialogWindow::RaiseFlag(WindowFlag flag) {
    flag_ = flag;
    rt_.OpenWindowFlags |= flag;
}

QLabel* DialogWindow::MakeLabel(std::string_view text, const QString& name) {
    auto* label = Make<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(text));
    return label;
}

QPushButton* DialogWindow::MakeButton(const QString& name, std::string_view caption, std::function<void()> action) {
    auto* button = Make<QPushButton>(name);
    button->setText(ToQString(caption));
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] { Guarded(rt_, action); });
    return button;
}

QComboBox* DialogWindow::MakeChooser(const QString& name, const std::vector<std::string_view>& choices) {
    auto* chooser = Make<QComboBox>(name);
    for (const std::string_view choice : choices)
        chooser->addItem(ToQString(choice));
    SetColors(*chooser, kWhite, kBlack);
    SetFace(*chooser, ToQColor(kBlack));
    return chooser;
}

TextView* DialogWindow::MakePane(const QString& name) {
    auto* pane = new TextView(rt_.core, this);
    pane->setObjectName(name);
    pane->setTabChangesFocus(true);
    SetColors(*pane, kWhite, kBlack);
    return pane;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void SetFace(QComboBox& chooser, const QColor& color) {
    QPalette palette = chooser.palette();
    palette.setColor(QPalette::Button, color);
    chooser.setPalette(palette);
}

std::string CleanLines(const CoreLibrary& core, std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view line : SplitLines(text))
        lines.push_back(CleanText(core, line));
    return Join(lines, "\n");
}

void FillPane(const CoreLibrary& core, TextView& pane, std::string_view text) {
    AppendColoredText(core, pane, false, kWhite, CleanLines(core, text));
    pane.Flush();
    pane.moveCursor(QTextCursor::Start);
}

} // namespace qerl::ui
