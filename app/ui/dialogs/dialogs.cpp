#include "app/ui/dialogs/dialogs.h"

#include "app/ui/dialogs/about_window.h"
#include "app/ui/dialogs/clan_invitation.h"
#include "app/ui/dialogs/network_monitor.h"
#include "app/ui/dialogs/news_window.h"
#include "app/ui/dialogs/profile_window.h"
#include "app/ui/dialogs/setup_dialog.h"
#include "app/ui/main_window.h"
#include "app/ui/window_placement.h"

#include <algorithm>

namespace qerl::ui {
namespace {

constexpr std::size_t kMostProfiles = 16;

void Show(QDialog& window) {
    if (window.isVisible()) {
        window.raise();
    } else {
        if (!window.testAttribute(Qt::WA_Resized))
            window.adjustSize();
        CenterOnScreen(window);
    }
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    if (!window.testAttribute(Qt::WA_ShowWithoutActivating))
        window.activateWindow();
}

} // namespace

Dialogs::Dialogs(Session& session, frmMain& mainWindow) : session_(session), mainWindow_(mainWindow) {}

template <class Window, class... Arguments>
Window& Dialogs::Load(Window*& slot, Arguments&&... arguments) {
    if (!slot) {
        slot = new Window(session_, mainWindow_, std::forward<Arguments>(arguments)...);
        QObject::connect(slot, &QDialog::finished, [&slot] { slot = nullptr; });
    }
    return *slot;
}

void Dialogs::ShowBattleNetSetup() {
    Show(Load(battleNetSetup_, BattleNetSetupForm()));
}

void Dialogs::ShowBotNetSetup() {
    Show(Load(botNetSetup_, BotNetSetupForm()));
}

void Dialogs::ShowIRCSetup() {
    Show(Load(ircSetup_, IRCSetupForm()));
}

void Dialogs::ShowAbout() {
    Show(Load(about_, mainWindow_.lists->icons));
}

void Dialogs::ShowNews() {
    Show(Load(news_));
}

void Dialogs::ShowNetworkMonitor() {
    Show(Load(monitor_, MonitorChoice));
}

void Dialogs::ShowProfile(const bncs::UserProfile& profile) {
    if (profiles_.size() == kMostProfiles) {
        const auto spare = std::ranges::find(profiles_, false, &frmProfile::IsEdited);
        if (spare == profiles_.end())
            return;
        delete *spare; // at once: a burst of replies never lets the event loop run
        profiles_.erase(spare);
    }
    frmProfile* window = profiles_.emplace_back(new frmProfile(session_, mainWindow_, profile));
    QObject::connect(window, &QDialog::finished, [this, window] { std::erase(profiles_, window); });
    Show(*window);
}

void Dialogs::ShowClanInvitation(const bncs::ClanInvitation& invitation) {
    if (!invitation_)
        Show(Load(invitation_, invitation));
}

void Dialogs::FlashSetupDialog() {
    if (battleNetSetup_)
        battleNetSetup_->StartFlashing();
}

TextPane& Dialogs::MonitorPane(MonitorChannel channel) {
    return Load(monitor_, MonitorChoice).Pane(channel);
}

} // namespace qerl::ui
