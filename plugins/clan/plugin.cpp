/*
 * Connects the program to the plug-in. The exported function checks the program's record, creates
 * the one plug-in object and registers three callbacks with that object as their context, through
 * which they reach the session. The menu item opens the clan window, and session.window points to
 * it while it is open, which is how message handlers know whether there is something to update.
 */
#include "plugins/clan/clan_window.h"
#include "plugins/clan/handlers.h"
#include "plugins/clan/plugins_menu.h"

#include <QPointer>

#include <optional>

namespace tovrel {
namespace {

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 1;

/// Everything of ours that the program holds comes with this object and goes with it.
class ClanPlugin {
public:
    // The menu bar and main window belong to the program and may go first, so they are held by
    // QPointer, which then turns null. The version prints as "v1.01".
    explicit ClanPlugin(const Host& host)
        : session{host}, menuBar_(host.UIGetMenu(0)), mainWindow_(host.UIGetWindow(hoxl::kMainWindow)) {
        QObject::connect(&menuItem_, &QAction::triggered, &menuItem_, [this] { OpenWindow(); });
        if (menuBar_)
            AddPluginMenuItem(*menuBar_, menuItem_);
        PrintFormatted(host, hoxl::kGrey, "Warcraft3 Tovrel v{}.{:02} built {} {}", kMajorVersion, kMinorVersion,
                       __DATE__, __TIME__);
    }

    ~ClanPlugin() {
        // The window refers to the session and must go before it. Deleting null is harmless if
        // there is no window.
        delete window_.data();
        if (menuBar_)
            RemovePluginMenuItem(*menuBar_, menuItem_);
    }

    Session session;

private:
    void OpenWindow() {
        // A window that was closed may still await its deferred deletion, so it is removed before
        // its successor is made.
        delete window_.data();
        window_ = session.window = new ClanWindow(session, mainWindow_);
        menuItem_.setEnabled(false);
        QObject::connect(window_.data(), &QDialog::finished, &menuItem_, [this] {
            // Cleared at once, so that messages arriving before the deletion no longer reach the
            // closed window.
            session.window = nullptr;
            menuItem_.setEnabled(true);
            // Deferred because the window is still emitting the signal that runs this function.
            window_->deleteLater();
        });
        window_->show();
    }

    QPointer<QMenuBar> menuBar_;
    QPointer<QWidget> mainWindow_;
    QPointer<ClanWindow> window_; // also between its closing and its deletion
    QAction menuItem_{"Tovrel..."};
};

/// Destroyed when the library is unloaded, which is all the notice that a plug-in gets.
std::optional<ClanPlugin> plugin;

Session& SessionOf(void* context) {
    return static_cast<ClanPlugin*>(context)->session;
}

int PluginMessageCallback(int connection, int id, char* data, int length, void* context) {
    return ClanPacketHandler(SessionOf(context), connection, id, data, length);
}

int PluginConnectionCallback(int connection, int connected, int, int, void* context) {
    ClanConnectionHandler(SessionOf(context), connection, connected);
    return 0;
}

int PluginCommandCallback(const char* command, int, int, void* context) {
    return ClanCommandHandler(SessionOf(context), command);
}

} // namespace
} // namespace tovrel

// A record smaller than version 3 is left untouched and 0 is returned. The object lives inside the
// optional and doesn't move, so its address can serve as the context until unloading.
int SetInterfaceInformation(hoxl::PluginInterface* record) {
    if (record->size < hoxl::kVersion3Size)
        return 0;
    record->messageContext = record->connectionContext = record->commandContext = &tovrel::plugin.emplace(*record);
    record->messageCallback = tovrel::PluginMessageCallback;
    record->connectionCallback = tovrel::PluginConnectionCallback;
    record->commandCallback = tovrel::PluginCommandCallback;
    return 1;
}
