#pragma once

#include "app/ui/session.h"

#include <QMenuBar>

#include <span>

namespace qerl::ui {

class MenuBar final : public QMenuBar {
public:
    MenuBar(Session& session, QWidget* window);

    /// Words each connect item by the state of its socket.
    void UpdateConnectMenus();

    struct Item;

private:
    void AddMenu(const char* name, const char* caption, std::span<const Item> items);
    void EnableWindowItems();

    Session& session_;
    std::vector<std::pair<const Item*, QAction*>> actions_;
};

} // namespace qerl::ui
