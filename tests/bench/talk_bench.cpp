#include "app/bncs/ids.h"
#include "app/startup/application.h"
#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <fmt/core.h>

namespace qerl::test {
namespace {

constexpr int kUsers = 200;
constexpr int kEventsPerRead = 500; // close to the 64 KiB that the real socket hands over in one turn
constexpr int kPing = 47;

std::string Event(std::uint32_t id, std::string_view name, std::string_view text) {
    return BncsMessage(bncs::kSidChatEvent, Dword(id) + Dword(0) + Dword(kPing) + Dword(0) + Dword(kUnusedField) +
                                                Dword(kUnusedField) + Text(name) + Text(text));
}

std::string UserName(int number) {
    return fmt::format("Wanderer{}", number % kUsers);
}

/// The whole program with its window open and its log on, in a full channel. The spam filter would hold the talk back.
struct FullChannel : FakeMachine {
    FullChannel() {
        app.rt.settings.SpamFilter = false;
        app.window.Load();
        app.window.show();
        app.sockets.wsBNCS.Connect("127.0.0.1", 6112);
        network.Last().Accept();
        app.rt.bnet.InChat = true;
        app.rt.bnet.UniqueName = UserName(0);
        Receive(Event(kEventChannel, UserName(0), "Lab"));
        for (int user = 0; user < kUsers; ++user)
            Receive(Event(kEventUserShown, UserName(user), "RATS"));
        app.rt.bnet.ChannelListingDone = true;
    }

    /// One turn of the event loop, in which the pane flushes and paints when its time has come.
    void Receive(std::string_view bytes) {
        network.PeerAt(6112).Send(bytes);
        QApplication::processEvents();
    }

    Application app{platform, core, {.ProgramFolder = folder.path, .ShowTrayIcon = false}};
};

void TalkFromSocketToPane(benchmark::State& state) {
    FullChannel channel;
    channel.app.rt.settings.ColorfulNames = state.range(0) != 0;
    std::string bytes, text;
    for (int line = 0; line < kEventsPerRead; ++line) {
        text = fmt::format("{:06} the quick brown fox jumps over a lazy dog while seven wizards mix jam", line);
        bytes += Event(kEventTalk, UserName(line * 37), text);
    }

    for ([[maybe_unused]] auto turn : state)
        channel.Receive(bytes);

    state.SetItemsProcessed(state.iterations() * kEventsPerRead);
    ui::TextView& pane = *channel.app.window.rtbChat;
    pane.Flush();
    if (channel.app.rt.bnet.ChannelUserCount != kUsers || !pane.toPlainText().endsWith(QString::fromStdString(text)))
        state.SkipWithError("the talk did not reach the pane");
}
BENCHMARK(TalkFromSocketToPane)->ArgName("colorful")->DenseRange(0, 1)->UseRealTime()->MinTime(2);

} // namespace
} // namespace qerl::test

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QApplication toolkit(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
