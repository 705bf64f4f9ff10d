/*
 * Tests the windows for profiles, clan invitations, news, the network monitor and the about strip.
 * A test opens a window through `dialogs`, picks it by name with Use, works its controls by their
 * names, and checks what is shown or what the fake Battle.net peer was sent. Countdowns and
 * scrolling run on the fake clock, so they move only on Advance. Reading the sent messages also
 * empties them, so a check covers what came since the last one.
 */
#include "app/foundation/chat_output.h"
#include "tests/ui/dialogs_world.h"

#include <QLabel>

namespace qerl::test {
namespace {

using Messages = std::vector<Sent>;

struct InformationWindows : DialogsWorld {
    InformationWindows() { rt.bnet.AccountName = "Me"; }

    void ShowProfile(const bncs::UserProfile& profile) {
        dialogs.ShowProfile(profile);
        Use("frmProfile");
    }
    void Invite(std::uint8_t id, const std::string& clan = "Night Watch") {
        // The upper bytes of 0x4E570000 are the characters N and W, which the window shows as
        // [NW].
        dialogs.ShowClanInvitation({id, 7, 0x4E570000, clan, "Alice"});
        Use("frmClanInvitation");
    }
    Messages SentMessages() { return CutMessages(server.TakeReceived()); }

    Peer& server = Connect(app.sockets.wsBNCS);
};

TEST_F(InformationWindows, OnlyWhatWasEditedOfOurProfileChanges) {
    ShowProfile({"ME", {"", "9", "a\ttab", "old"}});
    Type("rtbField3", "new");
    EXPECT_TRUE(Find("cmdClose0").isEnabled());
    // Going back to the first text leaves nothing to save, so the button is disabled again.
    Type("rtbField3", "old");
    EXPECT_FALSE(Find("cmdClose0").isEnabled());
    Type("rtbField3", "two\nlines");
    Click("cmdClose0");
    const Messages sent = SentMessages();
    ASSERT_EQ(IdsOf(sent), std::vector{0x27});
    // The message carries all four fields, the untouched ones as they came, and the line break
    // goes out as CR LF.
    EXPECT_TRUE(sent[0].body.ends_with(Text("") + Text("9") + Text("a\ttab") + Text("two\r\nlines")));
    EXPECT_TRUE(Windows("frmProfile").isEmpty());
}

TEST_F(InformationWindows, AStrangersProfileIsPlainTextThatCannotBeEdited) {
    // Markup must show as typed. The control character is expected as a dot, CR LF as one line
    // break, and the break in the name as a dot too.
    ShowProfile({"Eve\n", {"", "", "", "<b>bold</b>\x07\r\nnext"}});
    Type("rtbField3", "mine");
    EXPECT_EQ(dialog->windowTitle(), "Profile for: Eve.");
    EXPECT_EQ(TextOf("rtbField3"), "<b>bold</b>.\nnext");
    EXPECT_FALSE(Find("cmdClose0").isEnabled());
}

TEST_F(InformationWindows, AFloodOfProfilesIsBoundedAndSparesAnEdit) {
    ShowProfile({"Me", {}});
    Type("rtbField2", "unsaved");
    for (int i = 0; i < 40; ++i)
        dialogs.ShowProfile({std::to_string(i), {}});
    const QList<QDialog*> windows = window.findChildren<QDialog*>();
    // Of the 41 profiles shown, 16 windows may stay; the oldest is among them because its edit is
    // unsaved.
    ASSERT_EQ(windows.size(), 16);
    EXPECT_TRUE(windows.contains(dialog));
    EXPECT_EQ(Windows("frmProfile").last()->windowTitle(), "Profile for: 39");
}

TEST_F(InformationWindows, AnInvitationIsAnsweredUnderItsOwnIdAndOnlyByItsButtons) {
    const std::string answer = Dword(7) + Dword(0x4E570000) + Text("Alice");
    Invite(0x72, "<i>Night</i>\nWatch");
    // Arrives while the first is open and must change nothing: the window keeps the first clan,
    // and the next click answers under 0x72.
    Invite(0x79);
    EXPECT_EQ(TextOf("lblClanTitle"), "<i>Night</i>.Watch [NW]");
    EXPECT_EQ(Find<QLabel>("lblClanTitle").textFormat(), Qt::PlainText);
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_EQ(SentMessages(), Messages{});
    Click("cmdClose0");
    Invite(0x79);
    Click("cmdClose1");
    Invite(0x79);
    // Closing the window sends no answer, which is why only two are expected below.
    dialog->close();
    EXPECT_EQ(SentMessages(), (Messages{{0x72, answer + Byte(6)}, {0x79, answer + Byte(4)}}));
}

TEST_F(InformationWindows, AnInvitationExpiresUnansweredAndClosesIfAskedTo) {
    for (const bool closes : {true, false}) {
        Invite(0x79);
        // The box starts ticked, so this click turns the closing off.
        if (!closes)
            Click("chkTimeoutClose");
        EXPECT_EQ(TextOf("lblCountdown"), "Invitation will auto-decline in: 30");
        clock.Advance(29'000);
        EXPECT_EQ(TextOf("lblCountdown"), "Invitation will auto-decline in: 1");
        clock.Advance(1000);
        EXPECT_EQ(TextOf("lblCountdown"), "Expired");
        // After expiry neither button may send anything.
        Click("cmdClose0");
        Click("cmdClose1");
        // The window is still there 4 seconds after expiry and goes at 5 if the box is ticked.
        clock.Advance(4000);
        EXPECT_TRUE(dialog->isVisible());
        clock.Advance(1000);
        EXPECT_EQ(Windows("frmClanInvitation").isEmpty(), closes);
    }
    EXPECT_EQ(SentMessages(), Messages{});
}

TEST_F(InformationWindows, NewsIsConvertedAndCleaned) {
    // C3 A9 is one UTF-8 character and survives; the control character becomes a dot, and the line
    // break at the end is dropped.
    app.bncs.connection.replies.NewsText = "caf\xC3\xA9\x1B\r\n<hr>\r\n";
    dialogs.ShowNews();
    Use("frmNews");
    EXPECT_EQ(TextOf("rtbField0"), "caf\xC3\xA9.\n<hr>");
    EXPECT_EQ(TextOf("rtbField1"), "No message of the day is available.");
}

TEST_F(InformationWindows, TheMonitorTracesWhileOpenAndRemembersOnlyItsChoice) {
    const auto log = [this](const char* name) {
        auto& pane = static_cast<ui::TextView&>(Find<QPlainTextEdit>(name));
        pane.Flush();
        return pane.toPlainText();
    };
    dialogs.ShowNetworkMonitor();
    Use("frmDebug");
    Choose("cboOptions", 2);
    rt.packet.SendBNCSPacket(app.sockets.wsBNCS, 0);
    EXPECT_TRUE(log("rtbDebug0").contains("SENT C->S"));
    Click("cmdClose");
    EXPECT_FALSE(rt.NetworkMonitorOpen);

    AddDebug(rt, MonitorChannel::Realm, kGrey, "unseen");
    // A line printed while the window is closed sets the flag again without opening a window, and
    // is shown once the window is back.
    EXPECT_TRUE(rt.NetworkMonitorOpen && Windows("frmDebug").isEmpty());
    dialogs.ShowNetworkMonitor();
    Use("frmDebug");
    // Pane 2 shows because option 2 was chosen before the close; the trace in pane 0 is gone.
    EXPECT_TRUE(Find("rtbDebug2").isVisible());
    EXPECT_EQ(log("rtbDebug2"), "[12:00:00] unseen");
    EXPECT_EQ(log("rtbDebug0"), "");
}

TEST_F(InformationWindows, TheAboutStripScrollsRestsUnderThePointerAndLeavesNoTimer) {
    dialogs.ShowAbout();
    Use("frmAbout");
    EXPECT_TRUE(rt.IsWindowOpen(kAboutWindow));
    QWidget& strip = Find("Picture1");
    const auto moves = [&] {
        const QImage before = strip.grab().toImage();
        clock.Advance(2000);
        return strip.grab().toImage() != before;
    };
    QEnterEvent enter({}, {}, {});
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&strip, &enter);
    EXPECT_FALSE(moves());
    QApplication::sendEvent(&strip, &leave);
    EXPECT_TRUE(moves());

    Click("cmdClose");
    // A leave event that comes after the close must not start the scrolling again.
    QApplication::sendEvent(&strip, &leave);
    EXPECT_FALSE(rt.timers.IsRunning(TimerId::AboutAnimation) || rt.IsWindowOpen(kAboutWindow));
}

} // namespace
} // namespace qerl::test
