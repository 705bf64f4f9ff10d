#pragma once

#include "app/foundation/output_state.h"
#include "app/foundation/ports.h"
#include "app/state/user_lists.h"

#include <ostream>

namespace qerl {
void PrintTo(const Segment& segment, std::ostream* out);
}

namespace qerl::test {

using Lines = std::vector<std::string>;

/// A line here is all that was printed at once, without its time and its last CR LF.
class FakePane final : public TextPane {
public:
    void Append(TextStyle style, std::string_view text) override;
    void OpenAddress(std::string_view address) override { opened.emplace_back(address); }

    /// The lines printed since the last call.
    Lines TakeLines();
    /// The same, with their colours. Neighbouring segments of one colour are not joined.
    std::vector<Segments> TakeSegments();

    std::string text; // everything, as it stands
    Lines opened;

private:
    std::vector<Segments> lines_;
    bool atLineStart_ = true;
};

template <class Row>
struct FakeList final : ListView {
    void Clear() override {
        if (rows)
            rows->clear();
    }
    void Refresh() override { ++refreshes; }

    std::vector<Row>* rows = nullptr;
    int refreshes = 0;
};

struct FakeDisplay final : Display {
    TextPane& ChatPane() override { return chat; }
    TextPane& MonitorPane(MonitorChannel) override { return monitor; }
    ListView& ChannelList() override { return channelList; }
    ListView& BotNetList() override { return botNetList; }
    ListView& IRCList() override { return ircList; }
    void ShowSpamIndicator(std::string_view text) override { spamIndicator = text; }
    bool IsInForeground() override { return inForeground; }
    void FlashWindow() override { ++flashes; }
    void UpdateCaption() override {}
    void UpdateTrayIcon() override {}
    void UpdateListCaption() override {}
    void UpdateConnectMenus() override {}

    FakePane chat;
    FakePane monitor;
    FakeList<ChannelRow> channelList;
    FakeList<BotNetRow> botNetList;
    FakeList<IRCRow> ircList;
    std::string spamIndicator;
    bool inForeground = false;
    int flashes = 0;
};

/// Records what it is told as "connect 0 1", "message 0 15" and "command text", and gives `answer`.
struct FakePlugins final : PluginNotifier {
    void CallPluginConnectNotifications(ConnectionKind kind, bool connected) override;
    bool CallPluginMessageNotifications(ConnectionKind kind, int id, std::string& body, std::size_t length) override;
    bool CallPluginCommandNotifications(std::string_view command) override;

    Lines told;
    bool answer = false;
};

} // namespace qerl::test
