#pragma once

#include "tests/fuzz/bot.h"
#include "tests/fuzz/setup.h"

#include <span>

namespace qerl::fuzz {

/// One way into the program.
struct Way {
    /// Makes a whole message of a step's bytes. Where messages have ids, the first byte is the id.
    std::string (*frame)(std::string_view bytes);
    void (*deliver)(Bot&, std::string_view bytes);
    /// Null for a way that is no connection.
    test::Peer* (*peer)(Bot&) = nullptr;
};

extern const Way kChatServer, kTextGateway, kBotNet, kIRC, kLogonService, kRealm, kGameServer, kFileServer, kProxy,
    kDatagrams, kIconFiles, kHistoryFile;

/// Frames and delivers one message, and lets the connections settle.
void Send(Bot& bot, const Way& way, std::string_view bytes);

struct Target {
    std::string_view name;
    const Way& way;
    /// Plays the peers up to where the input takes over. True when that is the logged-on state.
    bool (*open)(Bot&, const Setup&);
    bool needsQt = false;
};

std::span<const Target> Targets();

} // namespace qerl::fuzz
