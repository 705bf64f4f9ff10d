#pragma once

#include "plugins/clan/member_view.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tovrel {

/// "Clan Management". It asks the server for the members and the message of the day as it is made.
class ClanWindow final : public QDialog {
public:
    ClanWindow(Session& session, QWidget* mainWindow);

    /// Shows and enables what the user's membership and rank allow.
    void UpdateClanWindow();
    void ShowMotd(std::string_view text);
    void ForgetClan();

    MemberView* const members;

private:
    void LayOut();
    void ConnectButtons();
    void SaveAndClose();

    Session& session_;
    bool motdKnown_ = false; // loaded or edited; until then, sending the empty box would erase the server's

    // Owned by the window, as its children.
    QWidget* const clanPage_ = new QWidget(this);
    QWidget* const noClanPage_ = new QWidget(this);
    QPlainTextEdit* const motd_ = new QPlainTextEdit(this);
    QPushButton* const disband_ = new QPushButton("Disband Clan", this);
    QPushButton* const rules_ = new QPushButton("View Clan Rules", this);
    QPushButton* const ok_ = new QPushButton("OK", this);
    QPushButton* const cancel_ = new QPushButton("Cancel", this);
};

} // namespace tovrel
