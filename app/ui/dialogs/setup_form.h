#pragma once

#include "app/ui/session.h"

#include <functional>
#include <stdexcept>

// A setup dialog, as data.
namespace qerl::ui {

/// Thrown by a row that cannot store what was typed into it.
struct BadSetting : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Ties a row's text to the profile. Rows are stored in their order.
struct Binding {
    std::function<std::string(const ProfileSettings&)> show;
    std::function<void(ProfileSettings&, std::string_view)> store;
};

Binding AsTyped(std::string ProfileSettings::* field);
Binding AsFirstWord(std::string ProfileSettings::* field);
/// "host" for the default port, else "host:port".
Binding AsServer(ServerAddress ProfileSettings::* field);

enum class Editor { Line, Password, Chooser, Lines };

struct SettingRow {
    std::string_view caption;
    Binding binding;
    std::string help;
    Editor editor = Editor::Line;
    std::size_t frame = 0;
    std::string_view name; // the control's; by default "ConfigurationSetting" and the row's number
    std::vector<std::string_view> choices;
};

struct SettingSwitch {
    std::string_view caption;
    bool ProfileSettings::* field;
    std::size_t frame = 0;
};

/// The rows' texts as they stand in the dialog.
using Typed = std::vector<std::string>;

struct SetupAction {
    std::string_view caption;
    std::function<void(Session&, const Typed&)> perform;
};

struct SetupForm {
    std::string_view name;
    std::string_view title;
    WindowFlag flag;
    std::vector<std::string_view> frames{""}; // their titles, from left to right
    std::vector<SettingRow> rows;
    std::vector<SettingSwitch> switches;
    std::string_view actionsCaption;
    std::vector<SetupAction> actions;
    std::function<void(Session&, const ProfileSettings& before)> afterSave;
    std::function<void(Session&)> afterClose;
};

SetupForm BattleNetSetupForm();
SetupForm BotNetSetupForm();
SetupForm IRCSetupForm();

} // namespace qerl::ui
