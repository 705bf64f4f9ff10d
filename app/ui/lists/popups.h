#pragma once

#include "app/foundation/runtime.h"

#include <QMenu>

#include <functional>

namespace qerl::ui {

/// What an item of a list's popup comes to.
struct PopupChoice {
    enum class Route { Command, Chat };

    Route route;
    std::string line; // a command has no slash
    bool isActivity;  // shows that the user is at the keyboard
};

using PopupHandler = std::function<void(const PopupChoice&)>;

// Each makes a menu for one user, which deletes itself once it has closed.
QMenu* MakeChannelPopup(const Runtime& rt, const ChannelRow& row, const PopupHandler& handler, QWidget* parent);
QMenu* MakeBotNetPopup(const BotNetRow& row, const PopupHandler& handler, QWidget* parent);

/// How commands name a BotNet user beyond doubt.
std::string BotNetHandle(const BotNetRow& row);

} // namespace qerl::ui
