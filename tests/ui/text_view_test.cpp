#include "app/foundation/core_helpers.h"
#include "app/ui/links.h"
#include "app/ui/rtf.h"
#include "app/ui/text_view.h"
#include "tests/support/world.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using namespace qerl::ui;

struct Pane : testing::Test, World {
    void AddNumbers(int first, int last) {
        for (int number = first; number <= last; ++number)
            view.Append({kGrey}, std::to_string(number) + "\r\n");
    }

    QString TopLine() { return view.cursorForPosition({5, 8}).block().text(); }

    TextView view{core};
};

TEST_F(Pane, AFloodIsShownInOneEditOfTheNewestLines) {
    int edits = 0;
    QObject::connect(&view, &QPlainTextEdit::textChanged, [&] { ++edits; });
    AddNumbers(1, 50'000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edits > 0; }));
    EXPECT_LE(edits, 2); // the insertion, and the removal at the top
    EXPECT_EQ(view.blockCount(), TextPane::kMaxLines);
    EXPECT_EQ(view.document()->firstBlock().text(), "46301");
    EXPECT_EQ(view.document()->lastBlock().text(), "50000");
}

TEST_F(Pane, AFloodWithoutALullIsStillShown) {
    EXPECT_TRUE(QTest::qWaitFor([&] {
        AddNumbers(1, 1000);
        return !view.document()->isEmpty();
    }));
}

TEST_F(Pane, TheViewFollowsOnlyWhileItIsAtTheBottom) {
    view.show();
    AddNumbers(1, 3700);
    view.Flush();
    QScrollBar& bar = *view.verticalScrollBar();
    EXPECT_EQ(bar.value(), bar.maximum());

    bar.setValue(1000);
    const QString top = TopLine();
    AddNumbers(3701, 3800);
    view.Flush();
    EXPECT_EQ(TopLine(), top);
}

TEST_F(Pane, ColoursDoNotPileUpWhileTheViewIsLeftScrolledBack) {
    view.show();
    AddNumbers(1, 100);
    view.Flush();
    for (ChatColor color = 1; color <= 20'000; ++color) {
        view.Append({color}, "x\r\n");
        if (color % 1000 == 0) {
            view.verticalScrollBar()->setValue(0);
            view.Flush();
        }
    }
    EXPECT_LT(view.document()->allFormats().size(), 10'000);
}

TEST_F(Pane, TheViewFollowsWrappedLinesAndAShrinkingWindow) {
    view.resize(400, 400);
    view.show();
    for (int batch = 0; batch < 6; ++batch) {
        for (int line = 0; line < 9; ++line)
            view.Append({kGrey}, std::string(line * 37 % 200, 'w') + " end\r\n");
        view.Flush();
        view.resize(400 - 30 * batch, 400 - 40 * batch);
        view.grab();
        QTextCursor end(view.document());
        end.movePosition(QTextCursor::End);
        EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect(end).center())) << batch;
    }
}

TEST_F(Pane, HistoryKeepsStylesAndLeavesOutSecrets) {
    view.Append({kRed}, "<b>{\\par}\xE9</b> ");
    view.Flush();
    view.Append({kGrey, true}, "http://localhost/x\r\n");
    view.Append({.color = kGrey, .transient = true}, "hunter2\r\n");
    const StyledLines saved = view.SavableLines();
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].text, "<b>{\\par}\xE9</b> http://localhost/x");

    TextView next(core);
    next.Append({kRed}, "early warning\r\n");
    next.Prepend(ReadRtf(WriteRtf(saved, "Tahoma", 10)));
    next.Append({kGrey}, "banner\r\n");
    const StyledLines shown = next.SavableLines();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0], saved[0]);
    EXPECT_EQ(shown[1].text, "early warning");
}

TEST_F(Pane, OnlyWebAddressesAreOpened) {
    EXPECT_EQ(LinkAt("see http://a, or (HTTPS://b/c).", 20), "HTTPS://b/c");
    EXPECT_EQ(LinkAt("see http://a now", 14), "");
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "https://localhost/"})
        HandleLinkClick(core, display.chat, link);
    EXPECT_EQ(display.chat.opened, Lines{"https://localhost/"});
}

} // namespace
} // namespace qerl::test
