#pragma once

#include "app/ui/dialogs/dialog_window.h"

namespace qerl::ui {

/// One account's profile. That of the account in use can be edited and written back.
class frmProfile final : public DialogWindow {
public:
    frmProfile(Session& session, QWidget& mainWindow, bncs::UserProfile profile);

    bool IsEdited() const;

private:
    void LoadField(std::size_t index, bool editable);
    void LayOut(TextView* nameBox, QHBoxLayout* buttons);
    void WriteBack();

    bncs::UserProfile profile_; // as the server sent it
    std::array<TextView*, 4> rtbField{};
    std::array<QString, 4> LoadedText;
};

} // namespace qerl::ui
