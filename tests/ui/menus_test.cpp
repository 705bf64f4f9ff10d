/*
 * Checks the popup menus of the channel and BotNet lists and the Connection menu in the bar.
 * `ChooseAll` walks a popup and picks its enabled items by keyboard; the handler given to the
 * popup either records the resulting lines or runs them as commands. The other tests open a popup
 * by right-clicking a row, or look at how captions and enabled states follow the program's state.
 */
#include "app/commands/dispatcher.h"
#include "tests/ui/main_window_world.h"

#include <QContextMenuEvent>
#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using namespace qerl::ui;

struct Menus : testing::Test, MainWindowWorld {
    static QMenu* RightClick(QListView& list, QPoint point) {
        QTest::mouseClick(list.viewport(), Qt::RightButton, {}, point);
        // The simulated click brings no context-menu event with it, so one is sent separately. The
        // result is null when no popup opened, which tests use to check for empty spots.
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, list.viewport()->mapToGlobal(point));
        QApplication::sendEvent(list.viewport(), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Compares the full caption, including the "&" that marks the shortcut letter. Because a
    // missing item throws, the call also serves as a check that an item exists.
    static QAction& Item(const QWidget& menu, const QString& caption) {
        for (QAction* action : menu.actions())
            if (action->text() == caption)
                return *action;
        throw std::runtime_error("no item " + caption.toStdString());
    }

    static void Choose(QMenu& menu, QAction& item) {
        menu.setActiveAction(&item);
        QTest::keyClick(&menu, Qt::Key_Return);
    }

    /// Chooses every enabled item in turn, and notes its caption.
    void ChooseAll(QMenu& menu) {
        // Keeps the menu alive when it closes. Otherwise the first choice could destroy it while
        // the loop still walks its items.
        menu.setAttribute(Qt::WA_DeleteOnClose, false);
        for (QAction* item : menu.actions()) {
            if (item->menu()) {
                ChooseAll(*item->menu());
            } else if (item->isEnabled() && !item->isSeparator()) {
                // Noted before the choice is made, because `record` appends the command to the
                // last entry.
                chosen.push_back(item->text().toStdString());
                // Choosing an item closes the menu, so it has to be shown again for the next one.
                menu.show();
                Choose(menu, *item);
            }
        }
    }

    Lines chosen;
    PopupHandler record = [this](const PopupChoice& choice) {
        chosen.back() += (choice.route == PopupChoice::Route::Chat ? " says " : " runs ") + choice.line;
    };
};

TEST_F(Menus, EachPopupItemHasItsCommand) {
    rt.lasting.ProductIndex = kW3XP;
    // The braces in the name would be lost or replaced if it were used as part of a format string.
    ChooseAll(*MakeChannelPopup(rt, {.name = "A{0}", .statstring = "3RAW"}, record, &window));
    ChooseAll(*MakeBotNetPopup({.userId = 7}, record, &window));
    EXPECT_EQ(chosen, (Lines{"&Whois runs bnet /whois A{0}",
                             "&Profile runs profile A{0}",
                             "&Clan info runs claninfo A{0}",
                             "&System Recorddata runs sysrecorddata A{0}",
                             "&Recorddata runs recorddata A{0}",
                             "StarCraft runs ladderrecorddata A{0} STAR",
                             "Brood War runs ladderrecorddata A{0} SEXP",
                             "Japan StarCraft runs ladderrecorddata A{0} JSTR",
                             "Warcraft II runs ladderrecorddata A{0} W2BN",
                             "Add says /f a A{0}",
                             "Remove says /f r A{0}",
                             "Promote says /f p A{0}",
                             "Demote says /f d A{0}",
                             "List says /f l",
                             "Find runs find A{0}",
                             "Find Exact runs findex A{0}",
                             "&Squelch runs ignore A{0}",
                             "&Ban runs ban A{0}",
                             "&Kick runs kick A{0}",
                             "&Designate runs designate A{0}",
                             "Add to &friends says /f a A{0}",
                             "Invite to &clan runs claninvite A{0}",
                             "&Whois runs botnetinfo %7",
                             "Set &bnw lock runs setbnwlock %7"}));
}

TEST_F(Menus, EveryCommandOfAPopupIsKnownAndTakesItsArguments) {
    Peer& server = Connect(app.sockets.wsBNCS);
    rt.lasting.ProductIndex = kW3XP;
    // `ChooseAll` fires many commands without moving the clock on.
    rt.bnet.OwnUserFlags = kUserSpeaker; // exempt from the flood rule
    rt.botnet.BotNetLoggedOn = true;
    Open();

    Lines unknown;
    const PopupHandler run = [&](const PopupChoice& choice) {
        // Chat lines such as "/f l" are meant for the server and are not commands of the program.
        if (choice.route != PopupChoice::Route::Command)
            return;
        // Output left from the previous command is flushed before the length is taken, so
        // `printed` holds just what this command adds.
        window.rtbChat->Flush();
        const auto before = window.rtbChat->toPlainText().size();
        if (!commands::ProcessCommand(app.commands, choice.line))
            return unknown.push_back(choice.line);
        window.rtbChat->Flush();
        const QString printed = window.rtbChat->toPlainText().mid(before);
        EXPECT_FALSE(printed.contains("Usage: ") || printed.contains("not connected")) << choice.line;
        // Passes if exactly one of the two happened: bytes went to the server, or text was
        // printed. Taking the bytes also empties the buffer for the next command.
        EXPECT_NE(server.TakeReceived().empty(), printed.isEmpty()) << choice.line; // it asks or it answers
    };
    ChooseAll(*MakeChannelPopup(rt, {.name = "Ann", .statstring = "3RAW"}, run, &window));
    // A squelched user gets the item that lifts the squelch, so this second pass covers a command
    // the first one lacks.
    ChooseAll(*MakeChannelPopup(rt, {.name = "Bob", .flags = kUserSquelched}, run, &window));
    ChooseAll(*MakeBotNetPopup({.userId = 7}, run, &window));
    EXPECT_EQ(unknown, Lines{"claninvite Ann"}); // which is Tovrel's
}

TEST_F(Menus, ThePopupSuitsTheUserAndTheOwnProduct) {
    rt.lasting.ProductIndex = kD2DV;
    ChooseAll(*MakeChannelPopup(rt, {.name = "A", .flags = kUserSquelched, .statstring = "3RAW"}, record, &window));
    // With `kD2DV` as the own product, the name in the whois command needs a "*" in front.
    EXPECT_EQ(chosen.front(), "&Whois runs bnet /whois *A");
    EXPECT_EQ(std::ranges::count(chosen, "Un&squelch runs unignore A"), 1);
    // The earlier list has 24 entries, 2 of them from the BotNet popup. Of the 22 left, "&Clan
    // info" and "Invite to &clan" drop out, which makes 20.
    EXPECT_EQ(chosen.size(), 20U); // all but the two clan items
}

TEST_F(Menus, APopupStaysWithItsUserWhileOthersComeAndGo) {
    Peer& server = Connect(app.sockets.wsBNCS);
    for (const char* name : {"Alice", "Bob", "Carol"})
        AddUser(name);
    Open();
    QListView& list = *lists.lvwChannel;
    // Right of the name in an existing row, and then below the last row: neither spot may open a
    // popup.
    EXPECT_FALSE(RightClick(list, PointOf(list, 1, 200)));
    EXPECT_FALSE(RightClick(list, {60, 200}));

    // Opens the popup on a row, removes the first user while it is open, and then picks an item.
    // The row numbers have shifted by then, so a popup that remembered its row would act on the
    // wrong user.
    const auto befriendAfterTheFirstHasLeft = [&](int row) {
        QMenu& menu = *RightClick(list, PointOf(list, row));
        rt.lists.channel.erase(rt.lists.channel.begin());
        lists.channelRows.CatchUp();
        Choose(menu, Item(menu, "Add to &friends"));
        clock.Advance(100);
        return server.TakeReceived();
    };
    // Here Alice is both the popup's user and the one who leaves, so nothing may be sent.
    EXPECT_EQ(befriendAfterTheFirstHasLeft(0), "");
    // Bob and Carol remain, so row 1 is Carol. Bob leaves and she moves up to row 0, yet the
    // command must still name her.
    EXPECT_NE(befriendAfterTheFirstHasLeft(1).find("/f a Carol"), std::string::npos);
    EXPECT_NE(rt.LastInputTime, 0U);
}

TEST_F(Menus, TheBarFollowsTheConnectionsAndTheOpenWindows) {
    Open();
    QMenu& menu = *Item(*window.menuBar(), "&Connection").menu();
    rt.OpenWindowFlags = kBotNetSetupWindow;
    rt.settings.IRCServer.host = "127.0.0.1";
    // Opened after the state was changed, so that the items reflect the open BotNet window and the
    // IRC host.
    menu.popup({});
    EXPECT_TRUE(Item(menu, "Configure &Battle.net...").isEnabled());
    EXPECT_FALSE(Item(menu, "Configure Bot&Net...").isEnabled());

    Choose(menu, Item(menu, "Connect to IRC"));
    // Gives the connection attempt time to start on the fake clock before the peer on port 6667
    // accepts it.
    clock.Advance(10'000);
    network.PeerAt(6667).Accept();
    // The IRC caption changes without the menu being opened again, while the BotNet item, which is
    // not connected, keeps its wording.
    EXPECT_NO_THROW(Item(menu, "Reconnect to IRC"));
    EXPECT_NO_THROW(Item(menu, "Connect to BotNet"));
}

} // namespace
} // namespace qerl::test
