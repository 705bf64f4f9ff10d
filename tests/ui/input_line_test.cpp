/*
 * Checks the line in which the user types: splitting pasted blocks into lines, refusing blocks
 * that are too long, walking back through sent lines, and resting the caret. Text enters through
 * the clipboard and real key events, and what the line hands to its callback is collected in
 * `sent`.
 */
#include "app/ui/input_line.h"
#include "tests/support/world.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct Typing : testing::Test, World {
    void Enter(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        input.paste();
        Press(Qt::Key_Return);
    }

    QString Press(Qt::Key key) {
        QTest::keyClick(&input, key);
        return input.text();
    }

    // Declared before `input`, whose callback appends to it, so it is destroyed after it.
    Lines sent;
    ui::InputLine input{rt, [this](std::string_view line) { sent.emplace_back(line); }};
};

TEST_F(Typing, APastedBlockIsSentLineByLine) {
    Enter("");
    Enter(u8"one\r\n\r\ntwo\n\u20AC3\n");
    // Empty lines are dropped. An octal escape takes at most three digits, so "\2003" is the byte
    // 0x80, the euro sign in Windows-1252, followed by the character 3.
    EXPECT_EQ(sent, (Lines{"one", "two", "\2003"}));
    EXPECT_TRUE(input.text().isEmpty());
}

TEST_F(Typing, MoreThanTwentyOneLinesAreRefused) {
    // 21 repeats and a final "x" make 22 lines, one too many; the 20 repeats below make 21, which
    // still pass. Their exact result also shows that the refused text did not stay in the input.
    Enter(QString("x\n").repeated(21) + "x");
    EXPECT_EQ(Printed(), Lines{"You are doing that too much!"});
    EXPECT_EQ(sent, Lines{});
    Enter(QString("x\r\n").repeated(20) + "x");
    EXPECT_EQ(sent, Lines(21, "x"));
}

TEST_F(Typing, TheArrowKeysWalkTheSentLines) {
    EXPECT_EQ(Press(Qt::Key_Up), "");
    Enter("first\nsecond");
    EXPECT_EQ(Press(Qt::Key_Down), "");
    EXPECT_EQ(Press(Qt::Key_Up), "second");
    EXPECT_EQ(Press(Qt::Key_Up), "first");
    EXPECT_EQ(Press(Qt::Key_Up), "first");
    EXPECT_EQ(Press(Qt::Key_Down), "second");
    // At the newest line Down stays put instead of clearing the input, just as Up stays on the
    // oldest.
    EXPECT_EQ(Press(Qt::Key_Down), "second");
    EXPECT_EQ(input.cursorPosition(), 6);
    QTest::keyClick(&input, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(input.selectedText(), "second");
}

TEST_F(Typing, TheCaretStopsBlinkingUntilTheNextKey) {
    Press(Qt::Key_A);
    clock.Advance(10'000);
    // The flash time belongs to the whole application, and 0 means a caret that does not blink.
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    Press(Qt::Key_B);
    EXPECT_GT(QApplication::cursorFlashTime(), 0);
}

} // namespace
} // namespace qerl::test
