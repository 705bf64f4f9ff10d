#include "app/foundation/text.h"
#include "app/ui/rtf.h"
#include "tests/fuzz/script.h"
#include "tests/fuzz/targets.h"
#include "tests/support/game_compression.h"

#include <cstdlib>

namespace qerl::fuzz {
namespace {

using hub::Sockets;
using namespace test;

template <std::string (*message)(int, std::string_view)>
std::string WithHeader(std::string_view bytes) {
    return message(static_cast<int>(ByteAt(bytes, 0)), Mid(bytes, 1));
}

std::string AsLine(std::string_view bytes) {
    return std::string(bytes) + "\r\n";
}

std::string AsItIs(std::string_view bytes) {
    return std::string(bytes);
}

/// A piece of a stream that may hold any number of messages.
std::string AsPiece(std::string_view bytes) {
    constexpr std::size_t kMostBytes = 2000; // less than a flood; and whatever they are, they compress into one chunk
    return std::string(bytes.substr(0, kMostBytes));
}

/// A chunk of a compressed game stream.
std::string AsChunk(std::string_view bytes) {
    const std::string body = Compress(AsPiece(bytes));
    const auto size = static_cast<unsigned>(body.size());
    return (size < 0xEF ? Byte(size + 1) : Reversed(Word(0xF000 | (size + 2)))) + body;
}

template <clsSocket Sockets::* socket>
Peer* PeerAt(Bot& bot) {
    return bot.PeerOf(bot.sockets.*socket);
}

Peer* NewestFileServer(Bot& bot) {
    const auto& peers = bot.network.peers;
    for (auto peer = peers.rbegin(); peer != peers.rend(); ++peer)
        if ((*peer)->IsOpen() && (*peer)->received.starts_with('\x02')) // the file protocol's first byte
            return peer->get();
    return nullptr;
}

Peer* WaitingProxy(Bot& bot) {
    return bot.PeerOf(bot.hub.realmProxy.IsPending() ? bot.sockets.wsMCP : bot.sockets.wsBNCS);
}

template <Peer* (*peerOf)(Bot&)>
constexpr Way Stream(std::string (*frame)(std::string_view)) {
    const auto deliver = [](Bot& bot, std::string_view bytes) {
        if (const Peer* peer = peerOf(bot); peer && !bytes.empty())
            peer->Send(bytes);
    };
    return {frame, deliver, peerOf};
}

/// The first byte says whether the chat server or a stranger has sent the rest.
void DeliverDatagram(Bot& bot, std::string_view bytes) {
    if (const Peer* peer = bot.PeerOf(bot.sockets.wsUDP))
        peer->SendFrom({ByteAt(bytes, 0) % 2 ? "127.0.0.2" : "127.0.0.1", 6112}, Mid(bytes, 1));
}

/// The first byte says which file the rest is.
void DeliverIconFile(Bot& bot, std::string_view bytes) {
    constexpr const char* kNames[] = {"icons.bni", "icons_STAR.bni", "classic_icons.bni"};
    const char* name = kNames[ByteAt(bytes, 0) % std::size(kNames)];
    bot.files.Replace(bot.folder.path + name, Mid(bytes, 1));
    ui::LoadIcons(bot.rt, bot.icons, name);
}

/// Whatever was read must also survive being saved.
void DeliverHistory(Bot& bot, std::string_view bytes) {
    const ui::StyledLines lines = ui::ReadRtf(bytes);
    if (ui::ReadRtf(ui::WriteRtf(lines, bot.rt.settings.UIFont, bot.rt.settings.UIFontSize)) != lines)
        std::abort();
}

} // namespace

constexpr Way kChatServer = Stream<PeerAt<&Sockets::wsBNCS>>(WithHeader<BncsMessage>);
constexpr Way kTextGateway = Stream<PeerAt<&Sockets::wsBNCS>>(AsLine);
constexpr Way kBotNet = Stream<PeerAt<&Sockets::wsBotNet>>(WithHeader<BotNetMessage>);
constexpr Way kIRC = Stream<PeerAt<&Sockets::wsIRC>>(AsLine);
constexpr Way kLogonService = Stream<PeerAt<&Sockets::wsBNLS>>(WithHeader<ShortMessage>);
constexpr Way kRealm = Stream<PeerAt<&Sockets::wsMCP>>(WithHeader<ShortMessage>);
constexpr Way kGameServer = Stream<PeerAt<&Sockets::wsD2GS>>(AsChunk);
constexpr Way kFileServer = Stream<NewestFileServer>(AsItIs);
constexpr Way kProxy = Stream<WaitingProxy>(AsPiece);
constexpr Way kDatagrams{AsItIs, DeliverDatagram};
constexpr Way kIconFiles{AsItIs, DeliverIconFile};
constexpr Way kHistoryFile{AsItIs, DeliverHistory};

void Send(Bot& bot, const Way& way, std::string_view bytes) {
    way.deliver(bot, way.frame(bytes));
    bot.Settle();
}

} // namespace qerl::fuzz
