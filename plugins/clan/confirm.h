#pragma once

#include <QMessageBox>

namespace tovrel {

/// Asks without waiting, so that the plug-in can be unloaded while the question stands.
template <class Action>
void Confirm(QWidget& parent, const char* caption, const char* question, const Action& onYes) {
    auto* box = new QMessageBox(QMessageBox::Warning, caption, question, QMessageBox::Yes | QMessageBox::No, &parent);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, &parent, [onYes](int answer) {
        if (answer == QMessageBox::Yes)
            onYes();
    });
    box->open();
}

} // namespace tovrel
