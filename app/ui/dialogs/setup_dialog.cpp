/*
 * Turns a SetupForm into widgets and carries values between them and the profile. The constructor
 * makes the frames, whose rows and switches load through the form's bindings and member pointers,
 * then the action list, if there is one, and the buttons. OK runs Save, which lets StoreInto fill
 * a copy of the settings and replaces the live ones only if no row refuses its text. The indexes
 * of editors_ and switches_ are those of the form's rows and switches, which is what ties a widget
 * to its setting.
 */
#include "app/ui/dialogs/setup_dialog.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/user_names.h"
#include "app/profile/settings.h"
#include "app/ui/look.h"
#include "app/ui/tool_tips.h"

#include <QGroupBox>
#include <QMetaProperty>
#include <QToolButton>

#include <utility>

namespace qerl::ui {
namespace {

enum Column { kCaptionColumn, kEditorColumn, kUnmaskColumn, kColumns };

constexpr int kBoxCharacters = 26;
constexpr int kFlashInterval = 400;
constexpr int kFlashPeriod = 3;

} // namespace

// The base class reads the name and title before form_ takes over the form, and editors_ and
// switches_ then get their sizes from form_. The form needs at least one row, since the first
// editor receives the focus.
SetupDialog::SetupDialog(Session& session, QWidget& mainWindow, SetupForm form)
    : DialogWindow(session, mainWindow, ToQString(form.name), form.title), form_(std::move(form)) {
    auto* column = new QVBoxLayout(this);
    auto* frames = new QHBoxLayout;
    column->addLayout(frames, 1);
    for (std::size_t frame = 0; frame < form_.frames.size(); ++frame)
        frames->addWidget(MakeFrame(frame));
    if (!form_.actions.empty())
        AddActions(*column);

    QPushButton* ok = MakeButton("cmdClose0", "OK", [this] { Save(); });
    ok->setDefault(true);
    column->addLayout(ButtonRow({ok, MakeButton("cmdClose1", "Cancel", [this] { reject(); })}));
    editors_.front()->setFocus();
    RaiseFlag(form_.flag);
}

// Collects the rows and then the switches that carry this frame's number. A row's number must be
// that of an existing frame: otherwise it gets no editor, and its null entry would be read by
// TypedTexts.
QWidget* SetupDialog::MakeFrame(std::size_t frame) {
    const std::string_view title = form_.frames[frame];
    QWidget* box = title.empty() ? new QWidget(this) : new QGroupBox(ToQString(title), this);
    auto* grid = new QGridLayout(box);
    if (title.empty())
        grid->setContentsMargins({});
    grid->setColumnStretch(kEditorColumn, 1);
    for (std::size_t i = 0; i < form_.rows.size(); ++i)
        if (form_.rows[i].frame == frame)
            AddRow(*grid, i);
    for (std::size_t i = 0; i < form_.switches.size(); ++i)
        if (form_.switches[i].frame == frame)
            AddSwitch(*grid, i);
    // If nothing in the grid can grow in height, an empty last row takes the spare space and keeps
    // the others together at the top.
    if (!grid->expandingDirections().testFlag(Qt::Vertical))
        grid->setRowStretch(grid->rowCount(), 1);
    return box;
}

void SetupDialog::AddRow(QGridLayout& grid, std::size_t index) {
    const SettingRow& row = form_.rows[index];
    const std::string text = row.binding.show(rt_.settings);
    QWidget* editor = editors_[index] = MakeEditor(index, ToQString(text));
    QLabel* caption = MakeLabel(row.caption);
    caption->setBuddy(editor);
    SetControlToolTip(*editor, row.help);

    // The row count is one past the last row in use. A Lines editor fills two rows, its caption's
    // and its own, so the next setting starts two further down.
    const int line = grid.rowCount();
    if (row.editor == Editor::Lines) {
        grid.addWidget(caption, line, kCaptionColumn, 1, kColumns);
        grid.addWidget(editor, line + 1, kCaptionColumn, 1, kColumns);
        return;
    }
    grid.addWidget(caption, line, kCaptionColumn);
    auto* box = qobject_cast<QLineEdit*>(editor);
    // Settled by the row's kind or by the text loaded at opening, not by what is typed later. A
    // secret box spans one column and leaves the last to its button; any other editor spans 3 - 1
    // = 2.
    const bool secret = box && (row.editor == Editor::Password || IsClassicChatApiKey(text));
    grid.addWidget(editor, line, kEditorColumn, 1, secret ? 1 : kColumns - kEditorColumn);
    if (secret)
        grid.addWidget(MakeUnmaskButton(*box), line, kUnmaskColumn);
}

QWidget* SetupDialog::MakeEditor(std::size_t index, const QString& text) {
    const SettingRow& row = form_.rows[index];
    const QString name = row.name.empty() ? QString("ConfigurationSetting%1").arg(index) : ToQString(row.name);
    if (row.editor == Editor::Chooser) {
        QComboBox* chooser = MakeChooser(name, row.choices);
        chooser->setCurrentText(text);
        return chooser;
    }
    if (row.editor == Editor::Lines) {
        auto* lines = Make<QPlainTextEdit>(name);
        lines->setPlainText(text);
        // Lets Tab leave the box, as it does in the other editors, instead of typing a tab.
        lines->setTabChangesFocus(true);
        return lines;
    }
    auto* box = Make<QLineEdit>(name);
    box->setText(text);
    // A text longer than the box then shows its beginning, not its end.
    box->setCursorPosition(0);
    box->setMinimumWidth(kBoxCharacters * fontMetrics().averageCharWidth());
    box->installEventFilter(this);
    return box;
}

QWidget* SetupDialog::MakeUnmaskButton(QLineEdit& box) {
    box.setEchoMode(QLineEdit::Password);
    auto* button = Make<QToolButton>(QString("cmdUnmask%1").arg(unmaskButtons_++));
    button->setText("Unmask");
    button->setCheckable(true);
    // The button stays out of the Tab order, and its handler puts the focus in the box, so typing
    // can go on after a click.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::toggled, &box, [&box](bool revealed) {
        box.setEchoMode(revealed ? QLineEdit::Normal : QLineEdit::Password);
        box.setFocus();
    });
    return button;
}

void SetupDialog::AddSwitch(QGridLayout& grid, std::size_t index) {
    QCheckBox* box = switches_[index] = Make<QCheckBox>(QString("chkConfigurationSetting%1").arg(index));
    box->setText(ToQString(form_.switches[index].caption));
    box->setChecked(rt_.settings.*form_.switches[index].field);
    grid.addWidget(box, grid.rowCount(), kCaptionColumn, 1, kColumns);
}

void SetupDialog::AddActions(QBoxLayout& column) {
    std::vector<std::string_view> captions;
    captions.reserve(form_.actions.size());
    for (const SetupAction& action : form_.actions)
        captions.push_back(action.caption);
    cboOptions = MakeChooser("cboOptions", captions);
    cboOptions->setPlaceholderText("Choose an action");
    // Comes before the connection below, so that the change to -1 does not enable Perform, whose
    // handler would hand that index to at().
    cboOptions->setCurrentIndex(-1);
    cboOptions->installEventFilter(this);
    // The action gets the texts as they stand in the dialog, saved or not.
    QPushButton* perform = MakeButton("cmdPerform", "Perform", [this] {
        form_.actions.at(cboOptions->currentIndex()).perform(session_, TypedTexts());
    });
    perform->setEnabled(false);
    connect(cboOptions, &QComboBox::currentIndexChanged, perform, [this, perform] {
        perform->setEnabled(true);
        StopFlashing();
    });

    if (!form_.actionsCaption.empty())
        column.addWidget(MakeLabel(form_.actionsCaption));
    auto* row = new QHBoxLayout;
    row->addWidget(cboOptions, 1);
    row->addWidget(perform);
    column.addLayout(row);
}

// Receives the events of the line boxes and of the action list, which install it. Entering a box
// selects its whole text, while the list stops flashing however it gets the focus. The event
// itself goes on as usual.
bool SetupDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Coming back from another window, or from the box's menu, is not entering the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool entered = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (watched == cboOptions)
            StopFlashing();
        else if (auto* box = qobject_cast<QLineEdit*>(watched); box && entered)
            box->selectAll();
    }
    return DialogWindow::eventFilter(watched, event);
}

// Reads each editor by its user property, which is the text of a line edit, the plain text of a
// QPlainTextEdit and the current text of a combo box, so the kind of editor does not matter here.
// Entry i belongs to row i.
Typed SetupDialog::TypedTexts() const {
    Typed typed;
    for (const QWidget* editor : editors_) {
        QString text = editor->metaObject()->userProperty().read(editor).toString();
        typed.push_back(FromQString(text.replace('\n', "\r\n")));
    }
    return typed;
}

// Rows before a refused one have already been stored by then, so the caller has to pass a copy
// that it can throw away.
bool SetupDialog::StoreInto(ProfileSettings& settings) {
    const Typed typed = TypedTexts();
    for (std::size_t i = 0; i < typed.size(); ++i) {
        try {
            form_.rows[i].binding.store(settings, typed[i]);
        } catch (const BadSetting& fault) {
            AddChat(rt_, kRed, fmt::format("Warning: Error closing configuration ({})!", fault.what()));
            editors_[i]->setFocus();
            return false;
        }
    }
    for (std::size_t i = 0; i < switches_.size(); ++i)
        settings.*form_.switches[i].field = switches_[i]->isChecked();
    return true;
}

void SetupDialog::Save() {
    ProfileSettings edited = rt_.settings;
    if (!StoreInto(edited))
        return;
    // The new settings are in force before they are saved and before afterSave runs, which gets
    // the old ones to compare with.
    const ProfileSettings before = std::exchange(rt_.settings, std::move(edited));
    profile::SaveSettings(session_.profile);
    if (form_.afterSave)
        form_.afterSave(session_, before);
    accept();
}

void SetupDialog::Unload() {
    tmrFlash->Stop();
    if (form_.afterClose)
        form_.afterClose(session_);
}

// Needs a form with actions, since without them there is no list to colour.
void SetupDialog::StartFlashing() {
    tmrFlash->Start(kFlashInterval, [this] {
        // One tick in three is lit: 0, 3 and 6 show the highlight, and the two after each are
        // black.
        const bool lit = flashTicks_++ % kFlashPeriod == 0;
        SetFace(*cboOptions, lit ? palette().color(QPalette::Highlight) : ToQColor(kBlack));
    });
}

// Restores the colour too, as the timer may stop on a lit tick.
void SetupDialog::StopFlashing() {
    tmrFlash->Stop();
    SetFace(*cboOptions, ToQColor(kBlack));
}

} // namespace qerl::ui
