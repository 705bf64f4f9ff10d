#include "app/ui/dialogs/about_window.h"

#include "app/ui/program_icon.h"

#include <fmt/core.h>

namespace qerl::ui {
namespace {

constexpr int kPictureSide = 54;

std::string AboutText() {
    return fmt::format("{} - {}, with BotNet, IRC and plug-ins.\nVersion {}.{:02} build {}, written by Qerl.",
                       ProgramName, ProgramDescription, ProgramVersion.major, ProgramVersion.minor,
                       ProgramVersion.revision);
}

} // namespace

frmAbout::frmAbout(Session& session, QWidget& mainWindow, const IconSets& icons)
    : DialogWindow(session, mainWindow, "frmAbout", fmt::format("About {}", ProgramName)),
      Picture1(new IconStrip(session.rt.timers, icons, this)) {
    Picture1->setObjectName("Picture1");
    auto* picture = Make<QLabel>("pIcon");
    picture->setPixmap(ProgramIcon().pixmap(kPictureSide));
    QLabel* text = MakeLabel(AboutText(), "txtAbout");
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(kPictureSide / 4);
    heading->addWidget(picture);
    heading->addWidget(text, 1);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(heading);
    column->addWidget(Picture1);
    column->addLayout(ButtonRow({MakeButton("cmdClose", "OK", [this] { accept(); })}));
    RaiseFlag(kAboutWindow);
}

void frmAbout::Unload() {
    Picture1->Stop();
}

} // namespace qerl::ui
