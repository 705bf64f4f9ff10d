#pragma once

#include "app/hub/plugins/plugin_interface.h"

// A `path` is the file's full path as the system spells it; `name` is what the user is shown.
namespace qerl::hub {

/// Loads the host, if the program folder has one, and then the plug-ins of the folder and of the profile.
void StartPluginHost(modPluginInterface& plugins);

/// The path of a file that the user names, from the program folder unless the name is absolute.
std::string PluginPath(const Runtime& rt, std::string_view name);

/// A plug-in that is running already stays as it is. Both report a failure in the chat pane.
bool LoadPluginFile(modPluginInterface& plugins, const std::string& path, std::string_view name);
/// The plug-in hears nothing more. If its code may be running, its library goes once that has returned.
bool UnloadPluginFile(modPluginInterface& plugins, const std::string& path, std::string_view name);

/// Quietly, at shut-down.
void UnloadAllPlugins(modPluginInterface& plugins);

} // namespace qerl::hub
