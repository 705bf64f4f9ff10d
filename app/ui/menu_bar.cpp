/*
 * Builds the menu bar from constant tables, in which an item pairs a caption with the function to
 * run. `AddMenu` makes an action for each item and remembers the pair in `actions_`, which the two
 * update methods go through later. Connect items are reworded when `UpdateConnectMenus` is called,
 * while items that open a window are greyed or enabled each time their menu is about to show.
 */
#include "app/ui/menu_bar.h"

#include "app/hub/reconnect.h"
#include "app/ui/dialogs/dialogs.h"
#include "app/ui/guarded.h"

namespace qerl::ui {

// The bar keeps pointers to these, so items must live as long as it does, as the constant tables
// below do.
struct MenuBar::Item {
    const char* caption = nullptr; // none for a separator
    void (*run)(Session&, QWidget& window) = nullptr;
    std::uint32_t greyWhileOpen = 0;            // a `WindowFlag`
    clsSocket hub::Sockets::* socket = nullptr; // of a connect item, whose caption is the network's name
};

namespace {

// Adapts a function that takes the hub to the signature of `run`. As a template argument, the
// function needs no capture, so the result is a plain pointer that fits a constant table.
template <void (*reconnect)(hub::clsQerlBotv3&)>
void Reconnect(Session& session, QWidget&) {
    reconnect(session.commands.hub);
}

template <void (Dialogs::*show)()>
void Show(Session& session, QWidget&) {
    (session.dialogs.*show)();
}

void Exit(Session&, QWidget& window) {
    // Goes through the window's `closeEvent`, which ends the program.
    window.close();
}

constexpr MenuBar::Item mnuSubFile[] = {
    {"&About", Show<&Dialogs::ShowAbout>, kAboutWindow},
    {"E&xit", Exit},
};

constexpr MenuBar::Item mnuSubConnection[] = {
    {"Configure &Battle.net...", Show<&Dialogs::ShowBattleNetSetup>, kBattleNetSetupWindow},
    {"Configure Bot&Net...", Show<&Dialogs::ShowBotNetSetup>, kBotNetSetupWindow},
    {"Configure &IRC...", Show<&Dialogs::ShowIRCSetup>, kIRCSetupWindow},
    {},
    {.caption = "Battle.net", .run = Reconnect<hub::ReconnectBattleNet>, .socket = &hub::Sockets::wsBNCS},
    {.caption = "BotNet", .run = Reconnect<hub::ReconnectBotNet>, .socket = &hub::Sockets::wsBotNet},
    {.caption = "IRC", .run = Reconnect<hub::ReconnectIRC>, .socket = &hub::Sockets::wsIRC},
    {},
    {"&Network monitor", Show<&Dialogs::ShowNetworkMonitor>},
};

} // namespace

MenuBar::MenuBar(Session& session, QWidget* window) : QMenuBar(window), session_(session) {
    AddMenu("mnuFile", "&File", mnuSubFile);
    AddMenu("mnuConnection", "&Connection", mnuSubConnection);
    // Until this runs, the connect items show only the network's name.
    UpdateConnectMenus();
}

void MenuBar::UpdateConnectMenus() {
    const hub::Sockets& sockets = session_.commands.hub.sockets;
    // With a closed socket the item reads "Connect to IRC", in any other state "Reconnect to IRC".
    for (const auto& [item, action] : actions_)
        if (item->socket)
            action->setText(QString((sockets.*item->socket).IsClosed() ? "Connect to " : "Reconnect to ") +
                            item->caption);
}

void MenuBar::AddMenu(const char* name, const char* caption, std::span<const Item> items) {
    QMenu* menu = addMenu(caption);
    menu->setObjectName(name);
    connect(menu, &QMenu::aboutToShow, this, &MenuBar::EnableWindowItems);
    for (const Item& item : items) {
        // `item` refers to the table's entry rather than to a local copy, so it is still valid
        // when the action is triggered.
        const auto run = [this, &item] { Guarded(session_.rt, [&] { item.run(session_, *window()); }); };
        // Separators are recorded too; they have neither a socket nor a window flag, so both
        // update loops pass over them.
        actions_.emplace_back(&item, item.caption ? menu->addAction(item.caption, run) : menu->addSeparator());
    }
}

void MenuBar::EnableWindowItems() {
    for (const auto& [item, action] : actions_)
        if (item->greyWhileOpen)
            action->setEnabled(!session_.rt.IsWindowOpen(item->greyWhileOpen));
}

} // namespace qerl::ui
