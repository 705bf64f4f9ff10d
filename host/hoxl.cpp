#include "host/hoxl.h"

#include "platform/library_file.h"
#include "platform/shared_library.h"

#include <algorithm>
#include <list>

using hoxl::PluginInterface;

namespace {

struct Plugin {
    std::string path;
    PluginInterface record; // outlives the library, whose destructors may still use it
    qerl::SharedLibrary library{path};
    decltype(SetInterfaceInformation)* entry =
        library.Find<decltype(SetInterfaceInformation)>("SetInterfaceInformation");
    bool listening = false;
};

/// The exports take no context, so this is the process's one host.
struct Host {
    ~Host() {
        while (!plugins.empty())
            Remove(plugins.begin());
    }

    auto Find(const char* path) { return std::ranges::find(plugins, path, &Plugin::path); }

    /// The plug-in leaves the list first, as its destructors may cause notifications.
    void Remove(std::list<Plugin>::iterator plugin) {
        std::list<Plugin> leaving;
        leaving.splice(leaving.end(), plugins, plugin);
    }

    /// False also for a plug-in that throws.
    template <class Function, class... Arguments>
    bool Call(Function* function, Arguments... arguments) {
        bool answer = false;
        ++callsUnderWay;
        try {
            answer = function && function(arguments...) != 0;
        } catch (...) {
            answer = false;
        }
        --callsUnderWay;
        return answer;
    }

    PluginInterface master{};
    std::list<Plugin> plugins; // a callback may load another while the list is being walked
    int callsUnderWay = 0;
} host;

void SilencePlugin(const char* path) {
    if (const auto plugin = host.Find(path); plugin != host.plugins.end())
        plugin->listening = false;
}

bool Start(Plugin& plugin) {
    // A second name for a running library would start it twice over the same variables.
    if (!plugin.entry || std::ranges::count(host.plugins, plugin.entry, &Plugin::entry) > 1)
        return false;
    plugin.record.hostContext = &plugin;
    return plugin.listening = host.Call(plugin.entry, &plugin.record);
}

} // namespace

void GetMasterInterface(PluginInterface* record) {
    const std::uintptr_t size = record->size;
    *record = host.master;
    record->size = size;
    record->SilencePlugin = SilencePlugin;
}

void SetMasterInterface(const PluginInterface* record) {
    host.master = *record;
}

int LoadPlugin(const char* path, const PluginInterface* record) {
    if (const auto running = host.Find(path); running != host.plugins.end())
        return running->listening = true;
    if (!qerl::IsWholeLibraryFile(path))
        return false;
    const auto plugin = host.plugins.insert(host.plugins.end(), Plugin{path, *record});
    if (Start(*plugin))
        return true;
    host.Remove(plugin);
    return false;
}

int FreePlugin(const char* path) {
    const auto plugin = host.Find(path);
    if (plugin == host.plugins.end() || host.callsUnderWay > 0)
        return false;
    host.Remove(plugin);
    return true;
}

int CallPluginConnectNotifications(int connection, int connected) {
    for (const Plugin& plugin : host.plugins)
        if (plugin.listening)
            host.Call(plugin.record.connectionCallback, connection, connected, 0, 0, plugin.record.connectionContext);
    return 0;
}

int CallPluginMessageNotifications(int connection, std::int16_t id, char* data, int length) {
    bool blocked = false;
    for (const Plugin& plugin : host.plugins)
        if (plugin.listening)
            blocked |=
                host.Call(plugin.record.messageCallback, connection, id, data, length, plugin.record.messageContext);
    return blocked;
}

int CallPluginCommandNotifications(const char* command, int first, int second) {
    return std::ranges::any_of(host.plugins, [&](const Plugin& plugin) {
        return plugin.listening &&
               host.Call(plugin.record.commandCallback, command, first, second, plugin.record.commandContext);
    });
}

int SetPlatformId(std::uint32_t) {
    return 0;
}

int CallPluginTimers() {
    return 0;
}

int CallPluginEventNotifications() {
    return 0;
}
