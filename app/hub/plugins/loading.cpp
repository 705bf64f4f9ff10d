/*
 * Loads and frees plug-in libraries through the host, and keeps the lists of those that are loaded
 * and those that are on their way out. `StartPluginHost` comes first, since it loads the host and
 * opens the way for callbacks before the first plug-in starts. A plug-in is known by its resolved
 * path, so paths have to be resolved before they are compared. Unloading frees a library at once
 * if no plug-in code can be running; otherwise it silences the plug-in and lets a timer free it
 * later.
 */
#include "app/hub/plugins/loading.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/core_database.h"
#include "app/foundation/crc32.h"
#include "app/foundation/files.h"
#include "app/foundation/text.h"
#include "app/foundation/utf8.h"
#include "app/hub/plugins/callbacks.h"
#include "platform/library_file.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace qerl::hub {
namespace {

// Consulted for autoloading only; `LoadPluginFile` does not look at them.
constexpr std::uint32_t kObsoleteChecksums[] = {0x2809AD45, 0x61C83017, 0xEB1DD1BE, 0xBE173689, 0xC4A2C8D5, 0xCEFD8107};
constexpr int kDepartureInterval = 10;

struct Candidate {
    std::string path;
    std::string name;
};

// Brings different spellings of one path to the same text, which the lists depend on. If that
// fails, the path stays as given.
std::string Resolved(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path : resolved;
}

// The folder's files come first, by name, and then the profile's entries in their own order. A
// folder that cannot be opened adds no files.
std::vector<Candidate> AutoloadCandidates(const Runtime& rt) {
    std::vector<Candidate> candidates;
    std::error_code error;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(rt.program.ProgramFolder, error))
        if (EqualsIgnoreCase(file.extension().string(), ".hxp"))
            candidates.push_back({Resolved(file), UTF8ToAnsi(file.filename().string())});
    std::ranges::sort(candidates, {}, &Candidate::name);
    // Empty entries are passed over: "a, ,b" names two plug-ins.
    for (const std::string_view entry : Split(rt.settings.LoadPlugins, ","))
        if (const std::string_view name = Trim(entry); !name.empty())
            candidates.push_back({PluginPath(rt, name), std::string(name)});
    return candidates;
}

void AutoloadPlugins(modPluginInterface& plugins) {
    Runtime& rt = plugins.hub.rt;
    AddChat(rt, kGrey, "Loading plugins...");
    std::vector<Candidate> candidates = AutoloadCandidates(rt);
    // With a.hxp and b.hxp in the folder and "x,y" in the profile, the order of loading is y, x,
    // b, a.
    std::ranges::reverse(candidates);
    for (const auto& [path, name] : candidates) {
        if (std::ranges::count(kObsoleteChecksums, GetByteArrayCrc32(rt, path)) > 0)
            AddChat(rt, kRed, fmt::format("Not autoloading {} - plugin is obsolete.", name));
        else
            LoadPluginFile(plugins, path, name);
    }
}

// The program's entries are written after the host has had the record, so that they stand whatever
// the host put there, and before the record is handed back.
hoxl::PluginInterface MakeRecord(const HostLibrary& host) {
    hoxl::PluginInterface record{.size = hoxl::kVersion3Size};
    host.GetMasterInterface(&record);
    WriteCallbacks(record);
    host.SetMasterInterface(&record);
    return record;
}

/// Of two files that differ only in letter case, the one that is spelt as given.
std::optional<std::string> FindLoaded(const modPluginInterface& plugins, const std::string& path) {
    // The exact spelling is tried over the whole list first, since two such files can both be
    // loaded.
    if (std::ranges::count(plugins.loaded, path) > 0)
        return path;
    for (const std::string& loaded : plugins.loaded)
        if (EqualsIgnoreCase(loaded, path))
            return loaded;
    return {};
}

// Freeing a library while one of its functions is on the stack would leave that function nothing
// to return to.
bool MayPluginBeRunning(modPluginInterface& plugins) {
    return plugins.callbacksUnderWay > 0 || plugins.ports.IsInNestedEventLoop();
}

void FreeDeparting(modPluginInterface& plugins) {
    plugins.departureTimer.reset();
    // The list is emptied before the first library goes, so a change to it during `FreePlugin`
    // cannot upset the loop. With an empty list the host is not touched, and there need not be
    // one.
    for (const std::string& path : std::exchange(plugins.departing, {}))
        plugins.host->FreePlugin(path.c_str());
}

void FreeLater(modPluginInterface& plugins, const std::string& path) {
    MakeRecord(*plugins.host).SilencePlugin(path.c_str());
    plugins.departing.push_back(path);
    // Replaces a timer that is already running. One is enough, because `FreeDeparting` frees the
    // whole list.
    plugins.departureTimer = plugins.hub.rt.clock.MakeTimer();
    plugins.departureTimer->Start(kDepartureInterval, [&plugins] {
        if (!MayPluginBeRunning(plugins))
            FreeDeparting(plugins);
    });
}

} // namespace

void StartPluginHost(modPluginInterface& plugins) {
    Runtime& rt = plugins.hub.rt;
    // The folder must end with a separator, as the file name is simply appended.
    const std::string path = rt.program.ProgramFolder + std::string(kHostLibraryFile);
    // Having no host is not an error, so nothing is reported.
    if (!FileExists(path))
        return;
    // The file is checked before it is loaded, and a host that lacks even one export is dropped
    // again.
    if (!IsWholeLibraryFile(path) || !plugins.host.emplace(path).IsComplete()) {
        plugins.host.reset();
        AddChat(rt, kRed, fmt::format("Failed to load {}! May be missing VC7 runtimes.", kHostLibraryFile));
        return;
    }
    // Has to come before autoloading, or a plug-in that calls back while it is being loaded would
    // get 0.
    RouteCallbacksTo(&plugins);
    AutoloadPlugins(plugins);
}

std::string PluginPath(const Runtime& rt, std::string_view name) {
    // A dropped file's name is spelt as the system spells it, and a typed one in the code page.
    const std::filesystem::path folder(rt.program.ProgramFolder);
    return Resolved(FileExists(folder / name) ? folder / name : folder / AnsiToUTF8(name));
}

bool LoadPluginFile(modPluginInterface& plugins, const std::string& path, std::string_view name) {
    Runtime& rt = plugins.hub.rt;
    // Applies to files loaded by hand too, ignores letter case and refuses without a message.
    if (MatchCommaPatterns(rt.core, ToLower(name), ToLower(rt.settings.IgnorePluginMask)))
        return false;
    if (plugins.PluginHostLoaded()) {
        const hoxl::PluginInterface record = MakeRecord(*plugins.host);
        if (plugins.host->LoadPlugin(path.c_str(), &record)) {
            // A plug-in can be loaded again while it waits to be freed. Left in this list, it
            // would be freed by the timer although it is in use.
            std::erase(plugins.departing, path);
            if (std::ranges::count(plugins.loaded, path) == 0)
                plugins.loaded.push_back(path);
            return true;
        }
    }
    AddChat(rt, kRed, fmt::format("Failed to load plugin {}!", name));
    return false;
}

bool UnloadPluginFile(modPluginInterface& plugins, const std::string& path, std::string_view name) {
    Runtime& rt = plugins.hub.rt;
    const std::optional<std::string> loaded = FindLoaded(plugins, path);
    if (!loaded) {
        AddChat(rt, kRed, fmt::format("Plugin {} is not loaded.", name));
        return false;
    }
    // A delayed unload counts as done: the path leaves `loaded` below at once. After a failed
    // `FreePlugin` it stays there, so the user can try again.
    if (MayPluginBeRunning(plugins)) {
        FreeLater(plugins, *loaded);
    } else if (!plugins.host->FreePlugin(loaded->c_str())) {
        AddChat(rt, kRed, fmt::format("Failed to unload plugin {}!", name));
        return false;
    }
    std::erase(plugins.loaded, *loaded);
    return true;
}

void UnloadAllPlugins(modPluginInterface& plugins) {
    // Does not ask whether plug-in code is running; those that were already waiting go as well.
    std::ranges::move(std::exchange(plugins.loaded, {}), std::back_inserter(plugins.departing));
    FreeDeparting(plugins);
}

} // namespace qerl::hub
