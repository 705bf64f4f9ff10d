#pragma once

#include "app/ui/session.h"

#include <QDialog>
#include <QPointer>

#include <deque>

namespace qerl::ui {

class frmConfiguration;
class frmDebug;

/// Opens every window but the main one, each a modeless child of it. A window is made when it is asked for and dies
/// when it closes; asking for one that is open brings it to the front.
class Dialogs {
public:
    Dialogs(Session& session, QWidget& mainWindow);
    Dialogs(const Dialogs&) = delete;

    void ShowBattleNetSetup();
    void ShowBotNetSetup();
    void ShowIRCSetup();
    void ShowAbout();
    void ShowNews();
    void ShowNetworkMonitor();
    /// Each profile gets a window of its own; when there are too many, the oldest that holds no edit gives way.
    void ShowProfile(const bncs::UserProfile& profile);
    /// Does nothing while another invitation is on screen.
    void ShowClanInvitation(const bncs::ClanInvitation& invitation);

    /// Shows that the logon is waiting for the Battle.net setup, if that is open.
    void FlashSetupDialog();
    /// Makes the network monitor, without showing it, if need be.
    TextPane& MonitorPane(MonitorChannel channel);

private:
    Session& session_;
    QWidget& mainWindow_;
};

} // namespace qerl::ui
