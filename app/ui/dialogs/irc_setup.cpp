/*
 * Describes the IRC settings dialog as data: each row pairs a caption with a binding that shows a
 * profile field and stores the typed text back, so what reads this form needs no IRC code.
 */
#include "app/ui/dialogs/setup_form.h"

namespace qerl::ui {

SetupForm IRCSetupForm() {
    using S = ProfileSettings;
    return {.name = "frmIRCConfiguration",
            .title = "IRC Setup",
            .flag = kIRCSetupWindow,
            .rows = {
                {"Server", AsServer(&S::IRCServer)},
                {"Nickname", AsFirstWord(&S::IRCNickname)},
                {"Password", AsFirstWord(&S::IRCPassword), {}, Editor::Password},
                {"E-mail", AsFirstWord(&S::IRCEmail)},
                {"Username", AsFirstWord(&S::IRCUsername)},
                {"Channels", AsFirstWord(&S::IRCChannels)},
                {"Autosend on connect", AsTyped(&S::IRCAutosend), {}, Editor::Lines, 0, "txtAutosend"},
            }};
}

} // namespace qerl::ui
