/*
 * Drives the program's dialogs as a user would and reads back what they show. A test opens a
 * dialog and calls `Use` with its object name; from then on the helpers look controls up by name
 * inside that dialog. Input goes through simulated keys and clicks, so the widgets react as they
 * do in real use.
 */
#pragma once

#include "tests/support/wire.h"
#include "tests/ui/main_window_world.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <gtest/gtest.h>

namespace qerl::test {

/// Works the dialog that was last named to `Use`, with keys and the mouse.
struct DialogsWorld : testing::Test, MainWindowWorld {
    DialogsWorld() { Open(); }

    /// The visible ones, oldest first.
    QList<QDialog*> Windows(const QString& name) const {
        QList<QDialog*> windows = window.findChildren<QDialog*>(name);
        // `findChildren` also returns hidden dialogs, so one that was closed but not destroyed
        // would otherwise count as open.
        windows.removeIf([](const QDialog* found) { return !found->isVisible(); });
        return windows;
    }

    void Use(const QString& name) {
        QApplication::processEvents();
        const QList<QDialog*> windows = Windows(name);
        if (windows.isEmpty())
            throw std::runtime_error(name.toStdString() + " is not open");
        dialog = windows.last();
    }

    // Needs a successful `Use` first, since it searches beneath `dialog`, which starts as null.
    template <class Control = QWidget>
    Control& Find(const QString& name) const {
        auto* control = dialog->findChild<Control*>(name);
        if (!control)
            throw std::runtime_error("there is no " + name.toStdString());
        return *control;
    }

    std::string TextOf(const QString& name) const {
        const QWidget& control = Find(name);
        // Multi-line edits have a `plainText` property. Other controls give an invalid variant
        // here and fall back to `text`.
        const QVariant lines = control.property("plainText");
        return (lines.isValid() ? lines : control.property("text")).toString().toStdString();
    }

    void Click(const QString& name) const {
        auto& button = Find<QAbstractButton>(name);
        QTest::mouseClick(&button, Qt::LeftButton, {}, {6, button.height() / 2}); // where a check box has its tick
    }

    /// Replaces the control's text.
    void Type(const QString& name, const QString& text) const {
        QWidget* control = &Find(name);
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_Delete);
        for (const QChar key : text)
            key == '\n' ? QTest::keyClick(control, Qt::Key_Return) : QTest::keyClicks(control, key);
    }

    void Choose(const QString& name, int position) const {
        auto& chooser = Find<QComboBox>(name);
        // From item 1 to position 3, `steps` runs 2, 1, 0 and Down is pressed twice; from 3 to 1
        // it runs -2, -1, 0 with Up.
        for (int steps = position - chooser.currentIndex(); steps != 0; steps += steps > 0 ? -1 : 1)
            QTest::keyClick(&chooser, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    QString LastChatLine() const {
        // Flushing first brings chat text that is still buffered into the view. The line is split
        // at its first "] ", so a later one stays in the result.
        window.rtbChat->Flush();
        return window.rtbChat->toPlainText().section('\n', -1).section("] ", 1);
    }

    ui::Dialogs& dialogs = app.dialogs;
    QDialog* dialog = nullptr;
};

} // namespace qerl::test
