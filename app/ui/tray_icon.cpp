#include "app/ui/tray_icon.h"

#include <QEvent>
#include <QWidget>

namespace qerl::ui {

TrayIcon::TrayIcon(QWidget& window) : QSystemTrayIcon(window.windowIcon(), &window), window_(window) {
    connect(this, &QSystemTrayIcon::activated, this, &TrayIcon::OnActivated);
    window.installEventFilter(this);
    show();
}

bool TrayIcon::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && window_.isMinimized() && isSystemTrayAvailable())
        QMetaObject::invokeMethod(&window_, &QWidget::hide, Qt::QueuedConnection);
    return false;
}

void TrayIcon::OnActivated(ActivationReason reason) {
    // Many trays never report a double click, so a single one brings the window back as well.
    if (reason != Trigger && reason != DoubleClick)
        return;
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
    // The window manager minimised the dialogs with the window, but forgot the tie when that was hidden.
    for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->isMinimized())
            child->setWindowState(child->windowState() & ~Qt::WindowMinimized);
}

} // namespace qerl::ui
