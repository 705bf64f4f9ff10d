#pragma once

#include "app/bncs/events/intake.h"
#include "app/foundation/colors.h"
#include "tests/support/bncs_world.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qerl::test {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// "Me" in the private channel "Home", with events shown at once.
struct EventsWorld : testing::Test, BncsWorld {
    static constexpr int kPing = 30;

    EventsWorld() {
        EnterChat();
        rt.bnet.OwnPing = kPing;
        rt.settings.DisableShortvisitProtect = true;
    }

    static std::string Body(std::uint32_t id, std::string_view name, std::string_view text = {}, UserFlags flags = 0,
                            int ping = kPing, std::uint32_t unused = kUnusedField) {
        return Dword(id) + Dword(flags) + Dword(ping) + Dword(0) + Dword(unused) + Dword(unused) + Text(name) +
               Text(text);
    }

    void ReceiveBody(std::string_view body) {
        Message message(bncs::kSidChatEvent, body);
        bncs::OnChatEvent(session, message);
    }

    void Receive(std::uint32_t id, std::string_view name, std::string_view text = {}, UserFlags flags = 0,
                 int ping = kPing) {
        ReceiveBody(Body(id, name, text, flags, ping));
    }

    /// The lines that the event prints.
    Lines Shown(std::uint32_t id, std::string_view name, std::string_view text = {}, UserFlags flags = 0,
                int ping = kPing) {
        Printed();
        Receive(id, name, text, flags, ping);
        return Printed();
    }

    /// Lists the users, as at channel entry, and forgets what that printed and relayed.
    void List(std::initializer_list<std::string_view> names, std::string_view statstring = "TAHC") {
        rt.bnet.ChannelListingDone = false;
        for (const std::string_view name : names)
            Receive(kEventUserShown, name, statstring);
        rt.bnet.ChannelListingDone = true;
        Printed();
        ports.relayed.clear();
    }

    /// The listed names, in the order in which the window shows them.
    Lines Rows() const {
        std::vector<ChannelRow> rows = rt.lists.channel;
        std::ranges::stable_sort(rows, {}, &ChannelRow::sortNumber);
        Lines names;
        for (const ChannelRow& row : rows)
            names.push_back(row.name);
        return names;
    }

    std::vector<std::uint32_t> RelayedIds() {
        std::vector<std::uint32_t> ids;
        for (const ChatEvent& event : std::exchange(ports.relayed, {}))
            ids.push_back(event.eventId);
        return ids;
    }

    /// The chat lines sent since the last call, once the flood rule has let them out.
    Lines Said() {
        clock.Advance(60'000);
        session.connection.send.ChatReady = true;
        Lines lines;
        for (const Sent& message : SentMessages())
            if (message.id == bncs::kSidChatLine)
                lines.push_back(message.body.c_str());
        return lines;
    }

    bncs::EventState& state = session.connection.events;
};

} // namespace qerl::test
