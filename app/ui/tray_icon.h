#pragma once

#include <QSystemTrayIcon>

namespace qerl::ui {

/// The program's icon in the tray, into which the window goes when it is minimised. Without a tray it stays in the
/// task bar; a tray that appears later, or comes back, gets the icon by itself.
class TrayIcon final : public QSystemTrayIcon {
public:
    explicit TrayIcon(QWidget& window);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnActivated(ActivationReason reason);

    QWidget& window_;
};

} // namespace qerl::ui
