#include "app/commands/command.h"
#include "app/foundation/chat_output.h"
#include "app/hub/plugins/loading.h"

namespace qerl::commands {
namespace {

/// Without its folder, which is how "Ignore plugin mask" knows it.
std::string_view FileName(std::string_view file) {
    return file.substr(file.rfind('/') + 1);
}

Outcome LoadPlugin(Session& session, std::string_view file) {
    if (hub::LoadPluginFile(session.plugins, hub::PluginPath(session.rt, file), FileName(file)))
        AddChat(session.rt, kGreen, fmt::format("Loaded plugin {}.", FileName(file)));
    return Outcome::Done;
}

Outcome UnloadPlugin(Session& session, std::string_view file) {
    if (hub::UnloadPluginFile(session.plugins, hub::PluginPath(session.rt, file), FileName(file)))
        AddChat(session.rt, kGreen, fmt::format("Unloaded plugin {}.", FileName(file)));
    return Outcome::Done;
}

constexpr Command kPluginCommands[] = {
    {"loadplugin", Needs::Nothing, "/loadplugin <file>.", LoadPlugin},
    {"unloadplugin", Needs::Nothing, "/unloadplugin <file>.", UnloadPlugin},
};

} // namespace

Commands PluginCommands() {
    return kPluginCommands;
}

} // namespace qerl::commands
