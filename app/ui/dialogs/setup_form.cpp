/*
 * Makes the bindings that connect a setup row's text with a profile field. Each one captures a
 * pointer to the member and no settings object, so the same binding can show the live settings and
 * store into a copy.
 */
#include "app/ui/dialogs/setup_form.h"

#include "app/foundation/text.h"

#include <fmt/core.h>

namespace qerl::ui {
namespace {

constexpr int kHighestPort = 65535;

// Without a colon the port is the default, which has to pass the same range check. A port of 0 or
// 70000 throws, and the field keeps its old value.
ServerAddress ReadServer(std::string_view text, int defaultPort) {
    const auto port = Contains(text, ":") ? ParseInteger(LeftOf(RightOf(text, ":"), ":")) : defaultPort;
    if (!port || *port < 1 || *port > kHighestPort)
        throw BadSetting(fmt::format("the port must be a number from 1 to {}", kHighestPort));
    return {std::string(LeftOf(text, ":")), static_cast<int>(*port)};
}

} // namespace

Binding AsTyped(std::string ProfileSettings::* field) {
    return {[field](const ProfileSettings& settings) { return settings.*field; },
            [field](ProfileSettings& settings, std::string_view text) { settings.*field = text; }};
}

Binding AsFirstWord(std::string ProfileSettings::* field) {
    return {AsTyped(field).show,
            [field](ProfileSettings& settings, std::string_view text) { settings.*field = FirstWord(text); }};
}

Binding AsServer(ServerAddress ProfileSettings::* field) {
    // Read from fresh settings, so that showing and storing agree: with a default of 6667, port
    // 6667 is left out of the text and put back on storing.
    const int defaultPort = (ProfileSettings{}.*field).port;
    return {[=](const ProfileSettings& settings) {
                const auto& [host, port] = settings.*field;
                return port == defaultPort ? host : fmt::format("{}:{}", host, port);
            },
            [=](ProfileSettings& settings, std::string_view text) { settings.*field = ReadServer(text, defaultPort); }};
}

} // namespace qerl::ui
