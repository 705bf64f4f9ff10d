#pragma once

#include "app/ui/session.h"

#include <vector>

namespace qerl::ui {

class SetupDialog;
class frmAbout;
class frmClanInvitation;
class frmDebug;
class frmMain;
class frmNews;
class frmProfile;

/// Opens every window but the main one, each a modeless child of it. A window is made when it is asked for and dies
/// when it closes; asking for one that is open brings it to the front.
class Dialogs {
public:
    Dialogs(Session& session, frmMain& mainWindow);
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
    /// Makes the window unless `slot` holds it. Its closing empties the slot.
    template <class Window, class... Arguments>
    Window& Load(Window*& slot, Arguments&&... arguments);

    Session& session_;
    frmMain& mainWindow_;
    int MonitorChoice = 0;

    // The open windows, which the main window owns.
    SetupDialog* battleNetSetup_ = nullptr;
    SetupDialog* botNetSetup_ = nullptr;
    SetupDialog* ircSetup_ = nullptr;
    frmAbout* about_ = nullptr;
    frmNews* news_ = nullptr;
    frmDebug* monitor_ = nullptr;
    frmClanInvitation* invitation_ = nullptr;
    std::vector<frmProfile*> profiles_; // the oldest first
};

} // namespace qerl::ui
