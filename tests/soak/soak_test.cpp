/*
 * Runs the whole program on a fake clock for 30 days among three scripted servers that keep it
 * busy and drop it 34 times a day. Chat sends the events, LoseConnections breaks all connections
 * and waits for the program to recover, and Pass moves the clock and lets both sides talk. The
 * heap is measured after each day, and the counters of the servers and the log tell whether the
 * month went as planned.
 */
#include "app/foundation/files.h"
#include "app/foundation/log.h"
#include "app/foundation/text.h"
#include "app/profile/settings.h"
#include "app/startup/application.h"
#include "tests/soak/servers.h"
#include "tests/support/world.h"

#include <QApplication>
#include <QDialog>
#include <gmock/gmock.h>

#include <malloc.h>

#include <fmt/core.h>

#include <filesystem>

// Present only under the address sanitizer, whose allocator `mallinfo2` knows nothing of.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own name for it
extern "C" [[gnu::weak, gnu::visibility("default")]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace qerl::test {
namespace {

constexpr Ticks kSecond = 1000;
constexpr Ticks kMinute = 60 * kSecond;
constexpr Ticks kDay = 24 * 60 * kMinute;
constexpr int kDays = 30;
constexpr int kLossesADay = 34;
constexpr int kEventsBetweenLosses = 1000;
constexpr int kEventsAtOnce = 100;
constexpr std::size_t kAllowedGrowth = 5 << 20;

std::size_t HeapSize() {
    // The symbol is weak, so its address is null unless the sanitizer is linked in. Otherwise the
    // blocks in use and those mapped separately are added up.
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// The whole program, with its window and its plug-in, among three servers.
struct Soak : testing::Test, FakeMachine {
    void SetUp() override {
        for (const char* library : {"Hoxl.so", "Tovrel.hxp"})
            std::filesystem::copy(BuiltProgramFolder() + library, folder.path);
        profile::GlobalKey(rt).CreateKey(); // without it, a start is the first and waits for the setup
        ProfileSettings& settings = rt.settings;
        settings.Username = settings.IRCNickname = "Me";
        settings.Password = "secret";
        settings.HomeChannel = "Lab";
        settings.IRCChannels = "#lab";
        settings.BotNetDatabase = "main secret";
        settings.BotNetDatabaseMask = "*";
        settings.Server.host = settings.BotNetServer.host = settings.IRCServer.host = "127.0.0.1";
        settings.ConnectToBattleNet = settings.ColorfulNames = settings.DisplayAdBanner = true;
        settings.BotNetExtendedNotifications = settings.ShowChatBubble = true;
        profile::SaveSettings(app.profile);
        app.Start();
    }

    /// Lets the servers and the program talk until neither has anything to say.
    void Exchange() {
        // The exchange reads the flag and clears it in one step, so another pass follows just when
        // some server did something in the last one.
        for (bool busy = true; std::exchange(busy, false);) {
            std::erase_if(network.peers, [](const auto& peer) { return !peer->IsOpen(); });
            // Iterates over a copy, because serving a peer can make the program open another
            // connection and change the list.
            for (const auto& peer : std::vector(network.peers))
                for (ScriptedServer* server : servers)
                    if (peer->protocol == SocketProtocol::Tcp && peer->address.port == server->port)
                        busy |= server->Serve(peer);
        }
    }

    void Pass(Ticks time) {
        clock.Advance(time);
        Exchange();
    }

    /// The window catches up by the real clock, which must not decide what the test does.
    void Draw() {
        for (auto* pane : app.window.findChildren<QPlainTextEdit*>())
            if (auto* view = dynamic_cast<ui::TextView*>(pane))
                view->Flush();
        QApplication::processEvents();
        // Objects due for deferred deletion are not reliably freed by processEvents outside an
        // event loop; left alone, they would count as growth of the heap.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool IsOnline() const {
        return rt.bnet.InChat && rt.bnet.CurrentChannel == "Lab" && rt.botnet.BotNetLoggedOn && rt.irc.IRCRegistered &&
               std::ranges::all_of(servers, &ScriptedServer::HasGuest);
    }

    void WaitUntilOnline() {
        // The limit is 20 minutes on the fake clock, advanced a second at a time; past it, the end
        // of the chat text goes into the error.
        for (const Ticks limit = clock.Now() + 20 * kMinute; !IsOnline(); Pass(kSecond)) {
            if (clock.Now() < limit)
                continue;
            Draw();
            throw std::runtime_error("still offline:\n" + app.window.rtbChat->toPlainText().right(4000).toStdString());
        }
    }

    /// Battle.net has three fifths of the events.
    void Chat() {
        for (int sent = 0; sent < kEventsBetweenLosses; ++sent) {
            // Remainders 0 to 2 give index 0, 3 gives 1 and 4 gives 2, so 1,000 events split into
            // 600, 200 and 200.
            servers[std::max(sent % 5 - 2, 0)]->Chat();
            if (sent % kEventsAtOnce == 0)
                Pass(kSecond);
        }
        Draw();
    }

    /// A silence takes minutes to be noticed, so there are few; the other kinds take turns, out of step on each server.
    void LoseConnections(int round) {
        constexpr Loss kQuickLosses[] = {Loss::Close, Loss::Reset, Loss::CutShort, Loss::Refusal};
        for (int turn = round; ScriptedServer * server : servers)
            server->Lose(round == 0 ? Loss::Silence : kQuickLosses[++turn % std::size(kQuickLosses)]);
        WaitUntilOnline();
    }

    /// A busy hour, and quiet until the next day.
    void LiveThrough(int day) {
        const Ticks end = clock.Now() + kDay;
        battleNet.RenewIcons();
        rt.settings.SpamFilter = day % 2 == 0;
        if (day % 10 == 1)
            app.dialogs.ShowNetworkMonitor();
        for (int round = 0; round < kLossesADay; ++round) {
            Chat();
            LoseConnections(round);
            if (auto* monitor = app.window.findChild<QDialog*>("frmDebug"); monitor && round == 2)
                monitor->close();
        }
        while (clock.Now() < end)
            Pass(kMinute);
        Draw();
    }

    BattleNetServer battleNet;
    BotNetServer botNet;
    IrcServer irc;
    // Declared before app, so the servers outlive the program, which is destroyed first.
    const std::array<ScriptedServer*, 3> servers{&battleNet, &botNet, &irc};
    Application app{platform, core, {.ProgramFolder = folder.path, .ShowTrayIcon = false}};
    Runtime& rt = app.rt;
};

TEST_F(Soak, AMonthAmongStrangersLeavesItOnlineAndNoLarger) {
    WaitUntilOnline();
    LiveThrough(1);
    // Taken after a full day, so that it includes what the program allocates once, such as for the
    // network monitor, which day 1 opens and closes.
    const std::size_t firstDay = HeapSize();
    std::size_t largest = firstDay;
    for (int day = 2; day <= kDays; ++day) {
        LiveThrough(day);
        largest = std::max(largest, HeapSize());
    }
    fmt::print("Heap in KiB: {} after the first day, {} after the last, {} at most.\n", firstDay / 1024,
               HeapSize() / 1024, largest / 1024);
    EXPECT_LE(largest, firstDay + kAllowedGrowth);

    EXPECT_TRUE(IsOnline());
    EXPECT_GE(battleNet.events + botNet.events + irc.events, 1'000'000);
    // One arrival at the start and one after each of the 30 * 34 losses make 1,021; more would
    // mean that a connection was lost unasked.
    for (const ScriptedServer* server : servers)
        EXPECT_EQ(server->arrivals, 1 + kDays * kLossesADay) << "at port " << server->port;
    // The first logon and each of the 30 renewals account for two downloads, 62 in all.
    EXPECT_EQ(battleNet.downloads, 2 + 2 * kDays);
    app.ShutDown();

    // The servers were understood.
    const std::string log = ReadFile(LogFolder(rt.program) + "2027-01-05.txt").value();
    for (const char* text : {"Ad-banner is now", "DES key", "joined the BotNet", "has joined #lab"})
        EXPECT_TRUE(Contains(log, text)) << text;
    for (const char* text : {"Unrecognized", "Internal error", "Error processing", "Failed"})
        EXPECT_FALSE(Contains(log, text)) << text;
}

} // namespace
} // namespace qerl::test
