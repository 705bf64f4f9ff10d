/*
 * Starts and ends the program by calling its parts in a fixed order. The settings are loaded
 * before the window, the hub and the plugin host, and the setup dialog comes after all of these.
 */
#include "app/startup/application.h"

#include "app/foundation/core_helpers.h"
#include "app/foundation/log.h"
#include "app/hub/plugins/loading.h"
#include "app/hub/udp.h"
#include "app/hub/watchdog.h"
#include "app/profile/record_lists.h"
#include "app/profile/settings.h"

namespace qerl {
namespace {

// A newly created profile needs setup in any case; an existing one only if it is to connect to a
// real host and has no user name.
bool NeedsSetup(const profile::Session& profile) {
    const ProfileSettings& settings = profile.rt.settings;
    const bool connects = settings.ConnectToBattleNet && settings.Server.host != "none";
    return profile.SettingsCreated || (connects && settings.Username.empty());
}

} // namespace

Application::Application(const Platform& platform, const CoreLibrary& core, const ProgramInfo& program)
    : rt(platform, core, display, plugins) {
    rt.program = program;
}

void Application::Start() {
    RandomLong(rt.core, true);
    profile::LoadSettings(profile);
    window.Load();
    window.show();
    hub::StartUDP(hub);
    hub::StartPluginHost(plugins);
    hub::Init(hub);
    hub::StartWatchdog(hub);
    if (NeedsSetup(profile))
        dialogs.ShowBattleNetSetup();
    profile::WarnIfCorrupt(rt);
}

void Application::ShutDown() {
    window.Unload();
    rt.timers.StopAll();
    profile::SaveServerFiles(profile);
    hub::UnloadAllPlugins(plugins);
    // Comes last, so that whatever the steps above log is written too.
    FlushLog(rt);
}

} // namespace qerl
