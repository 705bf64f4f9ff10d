#include "app/startup/window_display.h"

#include "app/startup/application.h"

#include <QApplication>

namespace qerl {

TextPane& WindowDisplay::ChatPane() {
    return *app_.window.rtbChat;
}

TextPane& WindowDisplay::MonitorPane(MonitorChannel channel) {
    return app_.dialogs.MonitorPane(channel);
}

ListView& WindowDisplay::ChannelList() {
    return app_.window.lists->channelRows;
}

ListView& WindowDisplay::BotNetList() {
    return app_.window.lists->botNetRows;
}

ListView& WindowDisplay::IRCList() {
    return app_.window.lists->ircRows;
}

void WindowDisplay::ShowSpamIndicator(std::string_view text) {
    app_.window.ShowSpamIndicator(text);
}

bool WindowDisplay::IsInForeground() {
    return app_.window.isActiveWindow();
}

void WindowDisplay::FlashWindow() {
    QApplication::alert(&app_.window);
}

void WindowDisplay::UpdateCaption() {
    app_.window.UpdateCaption();
}

void WindowDisplay::UpdateTrayIcon() {
    app_.window.UpdateTrayIcon();
}

void WindowDisplay::UpdateListCaption() {
    app_.window.lists->UpdateListCaption();
}

void WindowDisplay::UpdateConnectMenus() {
    app_.window.menus->UpdateConnectMenus();
}

} // namespace qerl
