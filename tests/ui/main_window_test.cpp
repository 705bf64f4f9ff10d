/*
 * Tests the main window as a whole: row pictures and colours, the strip that switches between the
 * lists, tips, the hint in the input line, the tray icon and dropped files. A test usually fills
 * the runtime state first, calls `Open` so that the window and its rows take that state over, and
 * then sends mouse, key or drop events. Results are read from rendered pixels, widget texts or the
 * bytes a fake server received. The two tests of tip texts need no visible window and call the
 * text functions directly.
 */
#include "app/foundation/chat_output.h"
#include "app/ui/lists/tip_texts.h"
#include "tests/support/icon_files.h"
#include "tests/ui/main_window_world.h"

#include <QMimeData>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using namespace qerl::ui;

struct MainWindow : testing::Test, MainWindowWorld {
    // Renders the viewport afresh on each call, so the colour reflects the current state. The
    // alpha is masked off to allow comparison with plain RGB numbers.
    static QRgb ColorAt(QListView& list, QPoint point) {
        return list.viewport()->grab().toImage().pixel(point) & 0xFFFFFF;
    }

    // One exactly matching pixel is enough. Blended text edges do not match, so this suits flat
    // areas such as a selection or a picture.
    static bool RowShows(QListView& list, int row, ChatColor color) {
        const QImage image = list.viewport()->grab(list.visualRect(list.model()->index(row, 0))).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == ToQColor(color))
                    return true;
        return false;
    }

    // Lets the tip's HTML be interpreted, as the tooltip itself would do. A name that was not
    // escaped would therefore lose its tags here and fail the comparison.
    static std::string ShownTip() {
        return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().toStdString();
    }

    // Returns the object name of the list now in front and the strip's text, such as "lvwBotnet
    // BotNet".
    std::string ClickStrip() {
        QTest::mouseClick(lists.txtChannel, Qt::LeftButton);
        return (lists.currentWidget()->objectName() + ' ' + lists.txtChannel->text()).toStdString();
    }

    // Plays both halves of a drag, since a drop follows just where the entering drag was accepted.
    // `data` has to outlive both events, which merely point to it. False means the drag was
    // refused or the drop not delivered.
    bool Drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.txtSend, &enter);
        QDropEvent drop({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        return enter.isAccepted() && QApplication::sendEvent(window.txtSend, &drop);
    }
};

TEST_F(MainWindow, EachRowGetsItsPictureWhicheverWayUpTheFileIs) {
    const std::vector<Tile> tiles{{kUserOperator, "", 0x112233}, {0, "RATS", 0x445566}, {0, "VD2D", 0x778899}};
    // `Open` is enough to pick up this first file. The second one is written while the window is
    // already showing and needs the explicit `LoadIcons` below.
    files.Replace(folder.path + "icons.bni", IconFileOf(tiles, true));
    AddUser("Op", "RATS", kUserOperator);
    AddUser("Zerg", "RATS");
    AddUser("Amazon", "VD2D");
    Open();
    QListView& list = *lists.lvwChannel;
    const auto check = [&](const std::vector<QRgb>& colors) {
        for (int row = 0; row < 3; ++row) {
            // At x = 15 the point lies inside the picture, which is 26 pixels wide, and away from
            // its white first pixel.
            EXPECT_EQ(ColorAt(list, PointOf(list, row, 15)), colors[row]);
            EXPECT_EQ(ColorAt(list, {3, row * kRowSize.height() + 3}), 0xFFFFFFU); // the picture's first pixel
        }
    };
    check({0x112233, 0x445566, 0x778899});

    // New colours and the other row order in one step: a stale picture or one read upside down
    // would show the wrong number.
    files.Replace(folder.path + "icons.bni",
                  IconFileOf({{kUserOperator, "", 1}, {0, "RATS", 2}, {0, "VD2D", 3}}, false));
    app.bncsPorts.LoadIcons("icons.bni");
    check({1, 2, 3});

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, PointOf(list, 1));
    EXPECT_TRUE(RowShows(list, 1, kSelectionColor));
    EXPECT_FALSE(RowShows(list, 0, kSelectionColor));
}

TEST_F(MainWindow, BotNetNamesAreGreyOutsideTheOwnDatabase) {
    // `BotNetLoggedOn` lets the single `ClickStrip` below reach the BotNet list, as IRC is not
    // registered and gets passed over.
    rt.botnet.BotNetLoggedOn = true;
    rt.lasting.BotNetOwnDatabase = "Base";
    app.botnet.connection.own.id = 5;
    // The rows share one name, so the same letters are drawn and just the colour differs. The
    // first has the own id 5, the second spells the database in capitals, the third belongs to
    // another one.
    rt.lists.botnet = {{1, 5, "HELLO", "Base"}, {2, 6, "HELLO", "BASE"}, {3, 7, "HELLO", "Other"}};
    Open();
    ClickStrip();
    // Takes the strongest value of one channel over the name's area, because most of its pixels
    // are background. Above 0xA0 counts as lit, which keeps grey apart from the bright colours.
    const auto isLit = [&](int row, int (*channel)(QRgb)) {
        const QImage name = lists.lvwBotnet->viewport()->grab({0, row * kRowSize.height(), 60, 18}).toImage();
        int most = 0;
        for (int y = 0; y < name.height(); ++y)
            for (int x = 0; x < name.width(); ++x)
                most = std::max(most, channel(name.pixel(x, y)));
        return most > 0xA0;
    };
    EXPECT_TRUE(isLit(0, qBlue));
    // Green without blue is an ordinary user of the own database, so "BASE" matches "Base"
    // regardless of case. The own row above is the one with blue in it.
    EXPECT_TRUE(isLit(1, qGreen) && !isLit(1, qBlue));
    EXPECT_FALSE(isLit(2, qGreen));
}

TEST_F(MainWindow, WithoutOwnerDrawingARowIsItsName) {
    rt.settings.DisableOwnerdrawn = true;
    files.Replace(folder.path + "icons.bni", IconFileOf({{0, "RATS", 0x440044}}, true));
    AddUser("Zerg");
    Open();
    // The icon file does hold a tile for RATS, so its colour being absent means that the picture
    // was not drawn.
    EXPECT_FALSE(RowShows(*lists.lvwChannel, 0, 0x440044));
    EXPECT_EQ(lists.channelRows.index(0).data(), "Zerg");
}

TEST_F(MainWindow, TheStripPassesOverListsThatAreNotConnected) {
    rt.bnet.CurrentChannel = "<b>Home";
    rt.bnet.ChannelUserCount = 2;
    Open();
    // With neither IRC nor BotNet connected, the click comes back to the channel list. The tag in
    // the channel's name is shown as plain text.
    EXPECT_EQ(ClickStrip(), "lvwChannel <b>Home (2)");
    rt.irc = {.IRCRegistered = true, .IRCJoinedChannels = {"#a", "#b"}};
    EXPECT_EQ(ClickStrip(), "lvwIRC #b (in 2 channels)");
    rt.botnet.BotNetLoggedOn = true;
    rt.settings.IRCChannelList = false;
    // Switching `IRCChannelList` off while the IRC list is in front makes the next click return to
    // the channel list. The click after that skips IRC and reaches BotNet.
    EXPECT_EQ(ClickStrip(), "lvwChannel <b>Home (2)");
    EXPECT_EQ(ClickStrip(), "lvwBotnet BotNet");
    EXPECT_EQ(ClickStrip(), "lvwChannel <b>Home (2)");
}

TEST_F(MainWindow, ATipFollowsThePointerAndIsNeverMarkup) {
    AddUser("<img src=x>&amp;");
    AddUser("Two\x1Awords");
    Open();
    QListView& list = *lists.lvwChannel;
    // Sends the move directly to the viewport, then keeps the event loop running until the
    // condition holds, because a tip appears and disappears with a delay.
    const auto hoverUntil = [&](QPoint point, const auto& condition) {
        QMouseEvent move(QEvent::MouseMove, point, list.viewport()->mapToGlobal(point), Qt::NoButton, {}, {});
        QApplication::sendEvent(list.viewport(), &move);
        return QTest::qWaitFor(condition);
    };
    EXPECT_TRUE(hoverUntil(PointOf(list, 0), [] { return ShownTip().starts_with("<img src=x>&amp;\n"); }));
    // The control character 0x1A in a name is shown as a right arrow.
    EXPECT_TRUE(hoverUntil(PointOf(list, 1), [] { return ShownTip().starts_with("Two\u2192words\n"); }));
    EXPECT_NE(ShownTip().find("\n\nNote: This account"), std::string::npos);
    // The same row, but at x = 225 the pointer is off the entry, so the tip has to go.
    EXPECT_TRUE(hoverUntil(PointOf(list, 1, 225), [] { return !QToolTip::isVisible(); }));
}

TEST_F(MainWindow, TheOwnRowsTipTellsOfBeingAway) {
    app.bncs.idle = {.IdleMinutes = 90, .AwayByIdle = true, .IsAway = true, .AwayMessage = "Lunch"};
    const std::string details = "\r\n     Product: a chat bot.\r\n     Ping time: ";
    // The 90 idle minutes are written as 1 hour and 30 minutes, and the flag value 2 is followed
    // by its meaning.
    EXPECT_EQ(GetChannelUserToolTip(app.bncs, {.name = "Me", .flags = kUserOperator, .statstring = "TAHC"}),
              "Me (you)" + details +
                  "0ms.\r\n     Flags: 2 (operator).\r\n"
                  "     You are away (Lunch - Bot has been idle for 1 hour and 30 minutes).");
    // The name alone does not make a row the own one: with a ping of 5 and no flags it gets
    // neither "(you)" nor the line about being away.
    EXPECT_EQ(GetChannelUserToolTip(app.bncs, {.name = "Me", .ping = 5, .statstring = "TAHC"}),
              "Me" + details + "5ms.\r\n     Flags: 0.");
}

TEST_F(MainWindow, TheStripsTipDescribesEveryConnection) {
    Connect(app.sockets.wsBNCS);
    rt.settings.Gateways = "127.* Loop";
    // Replaces the whole state, so `InChat` and `UniqueName` have to be given again although the
    // fixture had set them. The entry time lies 120,000 ms back, which reads as 2 minutes.
    rt.bnet = {.InChat = true,
               .UniqueName = "Me",
               .OwnStatstring = "TAHC",
               .CurrentChannel = "Home",
               .ChannelUserCount = 3,
               .ChannelEntryTime = clock.Now() - 120'000};
    // Larger than a signed 32-bit number can hold, so a signed conversion would show up as a
    // negative value.
    app.bncs.connection.logon.UDPValue = 4'000'000'000;
    app.bncs.connection.replies.MessageOfTheDay = "One\nTwo";
    rt.botnet.BotNetLoggedOn = true;
    app.botnet.connection.own = {.id = 5, .access = 3, .admin = FlagLetter('B'), .name = "Me", .database = "Base"};
    rt.irc = {true, "irc.example.org", {"#a", "#b"}};
    EXPECT_EQ(GetChannelToolTip(app.ui), "Logged on to Battle.net as Me (#4,000,000,000):\r\n"
                                         "     Server: 127.0.0.1 (Loop).\r\n"
                                         "     Product: a chat bot.\r\n"
                                         "     Ping time: 0ms.\r\n"
                                         "     Flags: 0.\r\n"
                                         "     Channel Home:\r\n"
                                         "        Type: Private channel.\r\n"
                                         "        Users: 3.\r\n"
                                         "        Here for 2 minutes.\r\n\r\n"
                                         "Battle.net MOTD:\r\n     One\r\n     Two\r\n\r\n"
                                         "Logged on to BotNet as *Me%5:\r\n"
                                         "     Flags: B.\r\n"
                                         "     Database: Base (with write access).\r\n\r\n"
                                         "Connected to IRC network \"IRC\":\r\n"
                                         "     Server: irc.example.org.\r\n"
                                         "     Channels: #a #b.");
}

TEST_F(MainWindow, ADoubleClickAsksWhoAnIRCUserIs) {
    Peer& server = Connect(app.sockets.wsIRC);
    rt.irc.IRCRegistered = true;
    // The first row is the heading of channel #a and has no user name; the second is the user ann
    // in it.
    rt.lists.irc = {{1, 1, "#a"}, {2, 2, "#a", "ann", "@"}};
    Open();
    ClickStrip();
    for (const int row : {0, 1}) {
        QTest::mouseClick(lists.lvwIRC->viewport(), Qt::LeftButton, {}, PointOf(*lists.lvwIRC, row));
        QTest::mouseDClick(lists.lvwIRC->viewport(), Qt::LeftButton, {}, PointOf(*lists.lvwIRC, row));
        // "WHOIS ann" is 9 characters long, so whatever follows the name is cut off.
        // Double-clicking the heading must send nothing.
        EXPECT_EQ(server.TakeReceived().substr(0, 9), row == 0 ? "" : "WHOIS ann");
    }
}

TEST_F(MainWindow, TheHintNamesTheTargetUnlessSpamIsBeingHeld) {
    Open();
    EXPECT_EQ(window.txtSend->placeholderText(), "Message Home");
    rt.locks.WhisperLockTarget = "Bob";
    AddChat(rt, kGrey, "Whisper lock target set to: Bob");
    // The hint is brought up to date when chat output is flushed, so changing the lock alone is
    // not enough for this check.
    window.rtbChat->Flush();
    EXPECT_EQ(window.txtSend->placeholderText(), "Message Bob");
    window.ShowSpamIndicator("Spam filter active! [0001]");
    rt.locks = {ChatTarget::IRCChannel, "#a"};
    // The target changes to #a while the spam notice is up. The notice stays, and clearing it with
    // an empty text reveals the new target.
    window.rtbChat->Flush();
    EXPECT_EQ(window.txtSend->placeholderText(), "Spam filter active! [0001]");
    window.ShowSpamIndicator("");
    EXPECT_EQ(window.txtSend->placeholderText(), "Message #a");

    window.ShowSpamIndicator("Spam filter active! [0002]");
    // The notice also goes by itself once 5 seconds of the fake clock have passed, or as soon as
    // something is typed.
    clock.Advance(5000);
    EXPECT_EQ(window.txtSend->placeholderText(), "Message #a") << "after a quiet while";
    window.ShowSpamIndicator("Spam filter active! [0003]");
    QTest::keyClicks(window.txtSend, "x");
    EXPECT_EQ(window.txtSend->placeholderText(), "Message #a") << "after typing";
}

TEST_F(MainWindow, TheTraysTipFollowsTheChannel) {
    // The fixture starts the program without a tray icon, so it is asked for here, before `Open`.
    rt.program.ShowTrayIcon = true;
    Open();
    rt.bnet.CurrentChannel = "Lab";
    AddChat(rt, kGreen, "Joined Lab");
    window.rtbChat->Flush();
    EXPECT_EQ(window.findChild<QSystemTrayIcon*>()->toolTip(), "QerlBot\nMe @ Lab");
}

TEST_F(MainWindow, ADialogComesBackFromTheTrayWithItsWindow) {
    rt.program.ShowTrayIcon = true;
    Open();
    app.dialogs.ShowIRCSetup();
    auto* dialog = window.findChild<QWidget*>("frmIRCConfiguration");
    // The dialog is minimized first, then the window is minimized and hidden, so both have to be
    // restored, not merely shown.
    dialog->showMinimized();
    window.showMinimized();
    window.hide();
    // Emits the signal directly in place of a click, as a test cannot count on a real system tray.
    Q_EMIT window.findChild<QSystemTrayIcon*>()->activated(QSystemTrayIcon::Trigger);
    for (const QWidget* shown : std::initializer_list<QWidget*>{&window, dialog})
        EXPECT_TRUE(shown->isVisible() && !shown->isMinimized());
}

TEST_F(MainWindow, ADroppedTextFileIsSentAndAPlugInIsNot) {
    Peer& server = Connect(app.sockets.wsBNCS);
    Open();
    const auto file = [&](const std::string& name, std::string_view text) {
        files.Replace(folder.path + name, text);
        return QUrl::fromLocalFile(QString::fromStdString(folder.path + name));
    };
    // A web address is refused as soon as the drag enters, since the URL names no local file.
    EXPECT_FALSE(Drop({QUrl("http://localhost/notes.txt")}));
    // Both files come in one drop: the upper-case .HXP extension has to be recognised as a
    // plug-in, and the text file's path has to survive its non-ASCII letter.
    EXPECT_TRUE(Drop({file("A.HXP", "machine code"), file("n\u00F6tes.txt", "hello\n")}));
    // Moves the fake clock on so that queued chat lines get sent.
    clock.Advance(100);
    const std::string sent = server.TakeReceived();
    EXPECT_NE(sent.find("hello"), std::string::npos);
    EXPECT_EQ(sent.find("machine code"), std::string::npos);
    // The drop must not leave the file's path or text in the input line.
    EXPECT_EQ(window.txtSend->text(), "");
}

} // namespace
} // namespace qerl::test
