/*
 * Shows the four fields of a profile, and lets them be changed if the profile's name is that of
 * the account in use. LoadField fills each pane and keeps a snapshot of its text; IsEdited and
 * WriteBack compare the panes with these snapshots. WriteBack sends a copy of the received profile
 * in which only the changed fields are replaced.
 */
#include "app/ui/dialogs/profile_window.h"

#include "app/bncs/chat/queries.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"
#include "app/ui/look.h"

#include <QGridLayout>

#include <algorithm>

namespace qerl::ui {
namespace {

enum Field { kSex, kAge, kLocation, kDescription };

constexpr QSize kSize{460, 420};

} // namespace

// The base class is built before profile_, so the title can still read profile.name. The move then
// takes the contents away, and the body has to use profile_.
frmProfile::frmProfile(Session& session, QWidget& mainWindow, bncs::UserProfile profile)
    : DialogWindow(session, mainWindow, "frmProfile", "Profile for: " + CleanText(session.rt.core, profile.name)),
      profile_(std::move(profile)) {
    TextView* nameBox = MakePane("txtProfileName");
    FillPane(rt_.core, *nameBox, CleanText(rt_.core, profile_.name));
    // Tab passes over the name, which a click can still focus.
    nameBox->setFocusPolicy(Qt::ClickFocus);
    for (std::size_t i = 0; i < rtbField.size(); ++i)
        LoadField(i, EqualsIgnoreCase(profile_.name, rt_.bnet.AccountName));

    QPushButton* ok = MakeButton("cmdClose0", "OK", [this] { WriteBack(); });
    ok->setEnabled(false);
    // Each change compares the fields anew, so typing a letter and deleting it again disables OK.
    for (TextView* field : rtbField)
        connect(field, &TextView::textChanged, ok, [this, ok] { ok->setEnabled(IsEdited()); });
    LayOut(nameBox, ButtonRow({ok, MakeButton("cmdClose1", "Cancel", [this] { reject(); })}));
}

void frmProfile::LoadField(std::size_t index, bool editable) {
    TextView* field = rtbField[index] = MakePane(QString("rtbField%1").arg(index));
    if (editable) { // unstyled, so that what is typed has no link's underline to take on
        field->setPlainText(ToQString(CleanLines(rt_.core, profile_.fields[index])));
        field->setReadOnly(false);
        field->setUndoRedoEnabled(true);
    } else {
        FillPane(rt_.core, *field, profile_.fields[index]);
    }
    // Taken from the pane and not from the profile, because a pane may alter the text it is given,
    // such as its line breaks. Comparing with the profile's own text could then report an edit
    // that nobody made.
    LoadedText[index] = field->toPlainText();
}

void frmProfile::LayOut(TextView* nameBox, QHBoxLayout* buttons) {
    constexpr int kColumns = 3;
    auto* grid = new QGridLayout(this);
    // Each logical row takes two grid rows, the caption above its box: row 2 fills grid rows 4 and
    // 5, and the buttons then go into row 6.
    const auto place = [&](std::string_view caption, QWidget* box, int row, int column, int columns) {
        grid->addWidget(MakeLabel(caption), 2 * row, column, 1, columns);
        grid->addWidget(box, 2 * row + 1, column, 1, columns);
        grid->setColumnStretch(column, 1);
    };
    place("Name", nameBox, 0, 0, 1);
    place("Sex", rtbField[kSex], 0, 1, 1);
    place("Age (defunct)", rtbField[kAge], 0, 2, 1);
    place("Location", rtbField[kLocation], 1, 0, kColumns);
    place("Description", rtbField[kDescription], 2, 0, kColumns);
    grid->addLayout(buttons, grid->rowCount(), 0, 1, kColumns);

    // With the four short boxes fixed, the description gets the height that a larger window adds.
    const int twoLines = 2 * fontMetrics().lineSpacing() + 12;
    for (TextView* box : {nameBox, rtbField[kSex], rtbField[kAge], rtbField[kLocation]})
        box->setFixedHeight(twoLines);
    setMinimumSize(kLeastPaneWindow);
    resize(kSize);
}

bool frmProfile::IsEdited() const {
    return !std::ranges::equal(rtbField, LoadedText, {}, &TextView::toPlainText);
}

void frmProfile::WriteBack() {
    // A field that was left alone goes back as it came, with whatever could not be shown of it.
    bncs::UserProfile edited = profile_;
    for (std::size_t i = 0; i < rtbField.size(); ++i)
        if (QString text = rtbField[i]->toPlainText(); text != LoadedText[i])
            edited.fields[i] = FromQString(text.remove(QChar::Null).replace('\n', "\r\n"));
    bncs::WriteProfile(session_.bncs, edited);
    accept();
}

} // namespace qerl::ui
