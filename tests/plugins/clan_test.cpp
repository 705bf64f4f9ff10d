/*
 * Drives the clan plug-in with hand-built server messages and typed commands, then checks the
 * printed lines, the messages sent and the rows and buttons of its window. The fixture loads the
 * plug-in and tells it the user's name; a test then joins a clan at some rank, opens the window
 * and supplies the member list. Reading the printed lines or sent messages also empties them, so
 * an earlier step must be read off before a later one is checked.
 */
#include "tests/plugins/plugin_world.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qerl::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const std::string kNoClan = "You are currently not a member of any Warcraft III clan.";

// The byte after the rank is 1 when a location is given and 0 otherwise.
std::string Member(std::string_view name, int rank, std::string_view location = "") {
    return Text(name) + Byte(rank) + Byte(!location.empty()) + Text(location);
}

struct Tovrel : PluginWorld {
    // The window and menu bar have to be set before Start, because the plug-in adds its menu item
    // as it loads.
    Tovrel() {
        pluginPorts.window = &mainWindow;
        pluginPorts.menuBar = mainWindow.menuBar();
        Install(BuiltProgramFolder() + "Tovrel.hxp");
        Start();
        Offer(0x0A, Text("Me"));
    }

    // The clan tag travels reversed and padded with zeros: the bytes 0, 0, b, A are shown as Clan
    // Ab.
    void JoinAs(int rank) { Offer(0x75, Byte(0) + "\0\0bA"s + Byte(rank)); }

    void List(const Lines& members) {
        std::string body = Dword(0) + Byte(members.size());
        for (const std::string& member : members)
            body += member;
        EXPECT_TRUE(Offer(0x7D, body));
    }

    QAction& MenuItem() { return *mainWindow.menuBar()->actions().back()->menu()->actions().back(); }

    // Messages sent by opening the window are thrown away, so later checks see just what the test
    // itself causes.
    void Open() {
        MenuItem().trigger();
        SentMessages();
    }

    template <class Widget>
    Widget& Find() {
        // The dialog must be open, since findChild returns null when there is none.
        return *mainWindow.findChild<QDialog*>()->findChild<Widget*>();
    }

    QPushButton& Button(const char* caption) {
        const auto buttons = mainWindow.findChildren<QPushButton*>();
        // A button with exactly this caption has to exist, as the search result is dereferenced.
        return **std::ranges::find(buttons, QString(caption), &QPushButton::text);
    }

    Lines Rows() {
        Lines names;
        // Column 2 holds the member names.
        for (int row = 0; row < Find<QTreeWidget>().topLevelItemCount(); ++row)
            names.push_back(Find<QTreeWidget>().topLevelItem(row)->text(2).toStdString());
        return names;
    }

    QMenu& PopUp(int row) {
        // An earlier menu is deleted first, so that findChild below returns the new one. Deleting
        // null is harmless when no menu is open.
        delete QApplication::activePopupWidget();
        QTreeWidget& view = Find<QTreeWidget>();
        view.setCurrentItem(view.topLevelItem(row));
        QContextMenuEvent event(QContextMenuEvent::Mouse, {}, {});
        // sendEvent delivers at once, so the menu exists by the time it is looked up.
        QApplication::sendEvent(view.viewport(), &event);
        return *view.findChild<QMenu*>();
    }

    /// What the member's menu offers beyond Whois and Profile.
    Lines Offered(int row) {
        Lines captions;
        // The first three actions are skipped, and disabled ones are left out of the result.
        for (const QAction* item : PopUp(row).actions().mid(3))
            if (item->isEnabled())
                captions.push_back(item->text().toStdString());
        return captions;
    }

    // TearDown unloads the plug-in before this window is destroyed, so the plug-in can still take
    // its widgets and menu item away.
    QMainWindow mainWindow;
};

TEST_F(Tovrel, AnswersItsCommandsByMembershipAndRank) {
    for (const char* command : {"claninvite", "claninvite Bob", "CLANSTATS"})
        EXPECT_TRUE(Command(command));
    // The command takes no argument, so with one it is left unhandled and prints nothing.
    EXPECT_FALSE(Command("clanstats now"));
    EXPECT_THAT(Printed(), ElementsAre("The syntax of this command is: /claninvite <name>.", kNoClan, kNoClan));

    JoinAs(2);
    Command("claninvite Bob");
    // A counts in the total of 5 but in none of the groups: B is the officer, C and D are the
    // members, and E with rank 7 falls in with the initiates.
    List({Member("A", 4), Member("B", 3), Member("C", 2), Member("D", 2), Member("E", 7)});
    Command("clanstats");
    EXPECT_THAT(Printed(), ElementsAre(StartsWith("Only Chieftains and Shamans"), "You are a member of Clan Ab.",
                                       "There are 5 members (1 officer, 2 members, 0 half-members, and 1 initiate)."));
    EXPECT_THAT(SentMessages(), ElementsAre());

    // Losing the connection ends the membership, so the next command answers as it did at the
    // start.
    pluginInterface.CallPluginConnectNotifications(ConnectionKind::BattleNet, false);
    Command("clanstats");
    EXPECT_EQ(Printed(), Lines{kNoClan});
}

TEST_F(Tovrel, CutsTextsThatWouldStallItsWindow) {
    const std::string endless(60'000, 'x');
    JoinAs(3);
    Open();
    List({Member(endless, 2)});
    Offer(0x7C, Dword(0) + Dword(0) + Text(endless));
    // Names are cut to 64 characters and the message of the day to 1024.
    EXPECT_EQ(Rows(), Lines{endless.substr(0, 64)});
    EXPECT_EQ(Find<QPlainTextEdit>().toPlainText().size(), 1024);
    // The name to remove is cut in the same way, so the full 60'000 characters still find the
    // shortened row.
    Offer(0x7E, Text(endless));
    EXPECT_EQ(Rows(), Lines{});
}

TEST_F(Tovrel, ReportsEachResultWithTheNameOfItsRequest) {
    const struct {
        int id;
        int result;
        // False for 0x74 and 0x73: their results are printed, yet the message is not blocked.
        bool consumed;
        Lines lines;
    } cases[] = {
        {0x77, 0, true, {"B.ob has accepted your invitation and has been added to the clan."}},
        {0x77, 4, true, {"B.ob has declined the invitation to join your clan."}},
        {0x77, 9, true, {"77 failed: 9"}},
        {0x78, 0, true, {"B.ob has been removed from the clan."}},
        {0x78, 7, true, {"Failed to remove member (7)."}},
        {0x7A, 0, true, {"The rank of B.ob has been changed."}},
        {0x74, 3, false, {"74 failed: 3"}},
        {0x73,
         2,
         false,
         {"You are unable to disband the clan until the probationary period has ended.",
          "Failed to disband clan (2)."}},
        {0x73, 0, false, {"Clan has been disbanded."}},
    };
    JoinAs(3);
    std::uint32_t cookie = 0;
    for (const auto& [id, result, consumed, lines] : cases) {
        // The name goes out with its line break, but printed lines show it as B.ob. Cookies count
        // up from 1, one for each invitation, and the result is matched to the name through them.
        Command("claninvite B\nob");
        EXPECT_THAT(SentMessages(), ElementsAre(Sent{0x77, Dword(++cookie) + Text("B\nob")}));
        // Lines printed by the invitation itself are dropped here.
        Printed();
        // The same result on the realm connection must neither be handled nor use up the cookie,
        // which the next line still needs.
        EXPECT_FALSE(Offer(id, Dword(cookie) + Byte(result), ConnectionKind::Realm));
        EXPECT_EQ(Offer(id, Dword(cookie) + Byte(result)), consumed);
        EXPECT_EQ(Printed(), lines);
    }
}

TEST_F(Tovrel, KeepsTheRowsInStepWithTheServer) {
    JoinAs(4);
    Open();
    // The full list is put in order of rank, highest first, so Peon with rank 1 moves from first
    // to last.
    List({Member("Peon", 1, "Lab"), Member("Grunt", 2), Member("Me", 4, "Clan Ab"), Member("Second", 2)});
    EXPECT_EQ(Rows(), (Lines{"Me", "Grunt", "Second", "Peon"}));
    // 0x7F changes a known member or adds a new one. At rank 3 Second moves above Grunt, and New
    // goes to the end.
    Offer(0x7F, Member("Second", 3));
    Offer(0x7F, Member("New", 2));
    // Names match whatever their case, and the row keeps the spelling it had: Grunt, not GRUNT.
    Offer(0x7F, Member("GRUNT", 2, "Lab"));
    Offer(0x7E, Text("peon"));
    EXPECT_EQ(Rows(), (Lines{"Me", "Second", "Grunt", "New"}));
    Offer(0x76, Byte(1));
    EXPECT_EQ(Rows(), Lines{});
    EXPECT_TRUE(Button("View Clan Rules").isVisible());
    EXPECT_FALSE(Button("OK").isEnabled());
}

TEST_F(Tovrel, AServerCannotGrowTheClanPastAThousand) {
    JoinAs(4);
    Open();
    List({Member("Me", 4)});
    // The limit counts Me too, so the first 999 of these fit and the other 201 are dropped.
    for (int i = 0; i < 1200; ++i)
        Offer(0x7F, Member("Peon" + std::to_string(i), 1));
    EXPECT_EQ(Rows().size(), 1000U);
    Offer(0x7E, Text("Peon0"));
    // Late is listed last although its rank 2 is above the 1 of the others, since a newcomer is
    // added at the end.
    Offer(0x7F, Member("Late", 2));
    EXPECT_EQ(Rows().size(), 1000U);
    EXPECT_EQ(Rows().back(), "Late") << "a leaver makes room";
}

TEST_F(Tovrel, AMessageCutShortChangesNothing) {
    JoinAs(4);
    Open();
    List({Member("Me", 4)});
    const Sent messages[] = {
        {0x73, Dword(1) + Byte(0)},
        {0x75, Byte(0) + Dword(0) + Byte(0)},
        {0x7C, Dword(1) + Dword(0) + Text("news")},
        {0x7D, Dword(1) + Byte(2) + Member("A", 1) + Member("B", 1, "Lab")},
        {0x7E, Text("Me")},
        {0x7F, Text("New") + Byte(1) + Byte(1)},
        {0x81, Byte(4) + Byte(1)},
    };
    // Each proper prefix is tried, from the empty body to one byte short. In the 0x7D case some of
    // them hold a complete first member, which must still not replace the list.
    for (const auto& [id, body] : messages)
        for (std::size_t length = 0; length < body.size(); ++length)
            EXPECT_FALSE(Offer(id, body.substr(0, length)));
    Command("clanstats");
    EXPECT_THAT(Printed(), ElementsAre("You are the leader of Clan Ab.", StartsWith("There are 1 members")));
    EXPECT_EQ(Rows(), Lines{"Me"});
}

TEST_F(Tovrel, TheMemberMenuOffersWhatTheRanksAllow) {
    JoinAs(3);
    Open();
    // The list is in rank order already, so the row numbers below follow it. Peon has rank 0 and
    // can be promoted to Grunt but not demoted.
    List({Member("Chief", 4), Member("Me", 3), Member("S2", 3), Member("S3", 3), Member("S4", 3), Member("S5", 3),
          Member("Grunt", 2), Member("Peon", 0)});
    EXPECT_EQ(Offered(0), Lines{"Remove from clan"});
    EXPECT_EQ(Offered(2), (Lines{"Demote to Grunt", "Remove from clan"}));
    EXPECT_EQ(Offered(6), (Lines{"Promote to Shaman", "Demote to Peon", "Remove from clan"}));
    EXPECT_EQ(Offered(7), (Lines{"Promote to Grunt", "Remove from clan"}));
    EXPECT_FALSE(Button("Disband Clan").isEnabled());

    // The plug-in refuses this itself: nothing is sent to the server.
    PopUp(6).actions()[3]->trigger();
    EXPECT_EQ(Printed(), Lines{"You are not allowed to perform this action on Grunt."});
    EXPECT_THAT(SentMessages(), ElementsAre());

    // 0x81 carries the old rank and then the new one; the drop from 3 to 2 leaves no entry enabled
    // for row 6.
    Offer(0x81, Byte(3) + Byte(2));
    EXPECT_EQ(Offered(6), Lines{});
    EXPECT_EQ(Offered(1), Lines{"Remove from clan"});
}

TEST_F(Tovrel, SendsTheMessageOfTheDayOnlyOnceItIsLoadedOrEdited) {
    JoinAs(3);
    Open();
    // The text has not arrived yet, and sending the empty box would wipe the clan's message.
    Button("OK").click();
    EXPECT_THAT(SentMessages(), ElementsAre());

    Open();
    Offer(0x7C, Dword(3) + Dword(0) + Text("5 \x80"));
    Button("OK").click();
    EXPECT_THAT(SentMessages(), ElementsAre(Sent{0x7B, Dword(0) + Text("5 \x80")}));

    Open();
    // Typing counts as an edit even though no text was loaded this time. The 200 characters are
    // cut to 127 when sent.
    Find<QPlainTextEdit>().insertPlainText(QString(200, 'x'));
    Button("OK").click();
    EXPECT_THAT(SentMessages(), ElementsAre(Sent{0x7B, Dword(0) + Text(std::string(127, 'x'))}));
}

TEST_F(Tovrel, LeavesNothingBehindWhateverItHasOpen) {
    // With 20 rounds and four states, each state is reached five times.
    const std::function<void()> states[] = {
        [] {},
        [&] { PopUp(0); },
        [&] { Button("Disband Clan").click(); },
        [&] { Button("Cancel").click(); },
    };
    for (int round = 0; round < 20; ++round) {
        JoinAs(4);
        Open();
        List({Member("Me", 4)});
        QApplication::processEvents();
        states[round % std::size(states)]();
        Type("/unloadplugin Tovrel.hxp");
        // Once the library is unmapped, a surviving widget or callback of the plug-in would run
        // code that is no longer there.
        ASSERT_FALSE(IsMapped("Tovrel.hxp"));
        QApplication::processEvents();
        // Deferred deletions are not sure to run in processEvents when no event loop is active, so
        // they are sent explicitly before the dialog is looked for.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(mainWindow.findChild<QDialog*>(), nullptr);
        ASSERT_TRUE(mainWindow.menuBar()->actions().isEmpty());
        Type("/loadplugin Tovrel.hxp");
    }
}

TEST_F(Tovrel, SharesThePluginsMenuAndRefusesAnOldHost) {
    // The second item keeps the menu alive across the unloads, so this reference stays valid and
    // shows that the plug-in takes away just its own item.
    QMenu& menu = *mainWindow.menuBar()->actions().back()->menu();
    QAction* other = menu.addAction("Other");
    Type("/unloadplugin Tovrel.hxp");
    EXPECT_EQ(menu.actions(), QList{other});
    Type("/loadplugin Tovrel.hxp");
    EXPECT_EQ(menu.actions().size(), 2);
    Type("/unloadplugin Tovrel.hxp");

    // One byte less than the size of version 3 must be enough for the plug-in to refuse the host.
    const hoxl::PluginInterface old{.size = hoxl::kVersion3Size - 1};
    EXPECT_FALSE(pluginInterface.host->LoadPlugin(hub::PluginPath(rt, "Tovrel.hxp").c_str(), &old));
}

} // namespace
} // namespace qerl::test
