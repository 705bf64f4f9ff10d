/*
 * Builds the application on a fake machine with its clock, files and network, and offers the steps
 * that window tests share. State set through `rt` before `Open` is what the window first shows;
 * `Open` also makes the three lists catch up with it. `Connect` plays the server's side of a
 * connection and hands back the peer for reading what was sent.
 */
#pragma once

#include "app/startup/application.h"
#include "tests/support/world.h"

#include <QApplication>
#include <QTest>

namespace qerl::test {

/// The whole program on the fake machine, in chat as "Me". Its window shows once `Open` is called.
struct MainWindowWorld : FakeMachine {
    MainWindowWorld() {
        rt.settings.DisableLogging = true;
        rt.settings.SpamFilter = false;
        // Puts the program in chat by state alone, without a logon, so a test that needs server
        // traffic also has to call `Connect`.
        rt.bnet.InChat = true;
        rt.bnet.UniqueName = "Me";
        rt.bnet.CurrentChannel = "Home";
    }

    void Open() {
        window.Load();
        window.show();
        lists.channelRows.CatchUp();
        lists.botNetRows.CatchUp();
        lists.ircRows.CatchUp();
        QApplication::processEvents();
    }

    // Changes just the stored list. The row appears with the next `CatchUp`, which `Open` does.
    void AddUser(const std::string& name, const std::string& statstring = "RATS", UserFlags flags = 0, int ping = 47) {
        rt.lists.channel.push_back(
            {.id = rt.lists.NextRowId(), .name = name, .flags = flags, .ping = ping, .statstring = statstring});
    }

    Peer& Connect(clsSocket& socket) {
        socket.Connect("127.0.0.1", 6112);
        network.Last().Accept();
        // Discards what the program sends on connecting, so that a test sees just the traffic it
        // causes itself.
        network.Last().TakeReceived();
        return network.Last();
    }

    // The default x of 60 falls on the name, to the right of the picture.
    static QPoint PointOf(const QListView& list, int row, int x = 60) {
        return {x, list.visualRect(list.model()->index(row, 0)).center().y()};
    }

    Application app{platform, core, {.ProgramFolder = folder.path, .ShowTrayIcon = false}};
    // These references point into `app` and must stay declared after it, because members are
    // initialised in order of declaration.
    Runtime& rt = app.rt;
    ui::frmMain& window = app.window;
    ui::ListPanel& lists = *window.lists;
};

} // namespace qerl::test
