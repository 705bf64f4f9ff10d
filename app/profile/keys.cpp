#include "app/profile/keys.h"

#include "app/foundation/chat_output.h"
#include "app/profile/settings.h"

namespace qerl::profile {
namespace {

clsRegistryRoutines OpenKey(const Runtime& rt, std::string_view below) {
    clsRegistryRoutines registry(rt.values);
    registry.hkey = rt.program.ServiceMode ? Hive::LocalMachine : Hive::CurrentUser;
    registry.KeyRoot = kKeyRoot;
    registry.Subkey = fmt::format("{}{}", ProgramName, below);
    return registry;
}

} // namespace

clsRegistryRoutines GlobalKey(const Runtime& rt) {
    return OpenKey(rt, R"(\Global Settings)");
}

clsRegistryRoutines ProfileKey(const Runtime& rt) {
    return OpenKey(rt, rt.program.ProfileName.empty() ? "" : R"(\Profiles\)" + rt.program.ProfileName);
}

std::string VersionByteName(int product) {
    return fmt::format("version byte {}", GetProductName(product, false));
}

std::string NewsName(int product) {
    return fmt::format("{} news", GetProductName(product, false));
}

void WarnAboutSettings(Runtime& rt, std::string_view action, std::string_view description) {
    AddChat(rt, kRed, fmt::format("Warning: Error {} configuration settings ({})!", action, description));
}

void ReportStoreProblems(Runtime& rt, std::string_view action) {
    for (const std::string& problem : rt.values.TakeProblems())
        WarnAboutSettings(rt, action, problem);
}

void WarnIfCorrupt(Runtime& rt) {
    if (rt.settings.BotNetServer.host == "non" || rt.settings.Platform == "IX8")
        AddChat(rt, kRed,
                fmt::format("Warning: The settings appear to be corrupt! Please close the bot and delete the registry "
                            "key to reset to default ({}\\{}).",
                            rt.program.ServiceMode ? "HKLM" : "HKCU", kKeyRoot));
}

} // namespace qerl::profile
