#include "app/ui/dialogs/dialogs.h"

// TODO: placeholders
namespace qerl::ui {

Dialogs::Dialogs(Session& session, QWidget& mainWindow) : session_(session), mainWindow_(mainWindow) {}
void Dialogs::ShowBattleNetSetup() {}
void Dialogs::ShowBotNetSetup() {}
void Dialogs::ShowIRCSetup() {}
void Dialogs::ShowAbout() {}
void Dialogs::ShowNews() {}
void Dialogs::ShowNetworkMonitor() {}
void Dialogs::ShowProfile(const bncs::UserProfile&) {}
void Dialogs::ShowClanInvitation(const bncs::ClanInvitation&) {}
void Dialogs::FlashSetupDialog() {}
TextPane& Dialogs::MonitorPane(MonitorChannel) {
    return session_.rt.display.ChatPane();
}

} // namespace qerl::ui
