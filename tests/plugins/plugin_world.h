#pragma once

#include "app/hub/plugins/loading.h"
#include "tests/support/commands_world.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace qerl::test {

/// A program folder with the built host in it, and no plug-in yet.
struct PluginWorld : testing::Test, CommandsWorld {
    PluginWorld() { Install(BuiltProgramFolder() + "Hoxl.so"); }
    void TearDown() override { hub::UnloadAllPlugins(pluginInterface); }

    void Install(const std::filesystem::path& file) { std::filesystem::copy(file, rt.program.ProgramFolder); }

    void Start() {
        hub::StartPluginHost(pluginInterface);
        Printed();
    }

    bool IsMapped(const std::string& name) {
        void* library = dlopen(hub::PluginPath(rt, name).c_str(), RTLD_NOW | RTLD_NOLOAD);
        return library && dlclose(library) == 0;
    }

    /// True when a plug-in blocks the message.
    bool Offer(int id, std::string body, ConnectionKind kind = ConnectionKind::BattleNet) {
        return pluginInterface.CallPluginMessageNotifications(kind, id, body, body.size() + 4);
    }

    bool Command(std::string_view command) { return pluginInterface.CallPluginCommandNotifications(command); }
};

} // namespace qerl::test
