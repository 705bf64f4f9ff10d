#include "app/commands/input_router.h"

#include "app/bncs/chat/bubbles.h"
#include "app/bncs/chat/idle.h"
#include "app/bncs/chat/send_chat.h"
#include "app/bncs/events/names.h"
#include "app/botnet/chat.h"
#include "app/botnet/whisper_lock.h"
#include "app/commands/dispatcher.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/user_names.h"

#include <algorithm>

namespace qerl::commands {
namespace {

constexpr std::size_t kPieceLength = 223;
constexpr std::size_t kBreakSearchLength = 15;
constexpr std::size_t kShortestPiece = 2 * kBreakSearchLength; // however long the prefix

/// Sends the text to Battle.net, each piece behind the prefix.
void SendPieces(Session& session, std::string_view prefix, std::string_view text) {
    while (!text.empty()) {
        // A blank keeps the server from taking a piece for a command.
        const std::string lead(prefix.empty() && text.starts_with('/') ? " " : prefix);
        const std::size_t room = kPieceLength - std::min(lead.size(), kPieceLength - kShortestPiece);
        bncs::SendChat(session.bncs, lead + std::string(TakePiece(text, room)));
    }
}

void SayInChannel(Session& session, std::string_view prefix, std::string_view text) {
    SendPieces(session, prefix, text);
    const BattleNetState& bnet = session.rt.bnet;
    if (bnet.InChat)
        bncs::UpdateChannelUserKey(session.bncs, bncs::LookupName(bnet.UniqueName), bnet.OwnPing);
    bncs::NetResetAwayIdle(session.bncs);
}

void WhisperOnBotNet(Session& session, std::string_view text) {
    const auto recipient = botnet::FindWhisperLockTarget(session.botnet);
    while (recipient && !text.empty())
        botnet::SendBotNetChat(session.botnet, botnet::Distribution::Whisper, false, TakePiece(text, kPieceLength),
                               *recipient);
}

void SayByCommand(Session& session, const std::string& command, std::string_view text) {
    while (!text.empty())
        ProcessCommand(session, command + " " + std::string(TakePiece(text, kPieceLength)));
}

void RouteChat(Session& session, std::string_view text) {
    const ChatLocks& locks = session.rt.locks;
    if (!locks.WhisperLockTarget.empty())
        return SendWhisper(session, MangleName(session.rt, locks.WhisperLockTarget), text);
    if (locks.BotNetWhisperLock > 0)
        return WhisperOnBotNet(session, text);
    switch (locks.ChatLock) {
    case ChatTarget::BattleNet:
        return SayInChannel(session, "", text);
    case ChatTarget::BotNetDatabase:
        return SayByCommand(session, "bnd", text);
    case ChatTarget::BotNetBroadcast:
        return SayByCommand(session, "bnc", text);
    case ChatTarget::IRCChannel:
        return SayByCommand(session, "ircmsg " + locks.ChatLockChannel, text);
    }
}

/// What neither the program nor a plug-in knows is left to the server.
void RouteCommand(Session& session, std::string_view line) {
    if (!ProcessCommand(session, line.substr(1)))
        SendServerCommand(session, line);
}

void NoteInput(Runtime& rt) {
    if (rt.bnet.InChat)
        rt.LastInputTime = GetPreciseTicks(rt);
}

} // namespace

std::string_view TakePiece(std::string_view& text, std::size_t limit) {
    const std::string_view piece = text.substr(0, limit);
    const std::size_t blank = piece.rfind(' ');
    if (text.size() > limit && blank != std::string_view::npos && blank + kBreakSearchLength >= limit) {
        text.remove_prefix(blank + 1);
        return piece.substr(0, blank);
    }
    text.remove_prefix(piece.size());
    return piece;
}

void SendServerCommand(Session& session, std::string_view line) {
    bncs::SendChat(session.bncs, line);
    bncs::NetResetAwayIdle(session.bncs);
}

void SendWhisper(Session& session, const std::string& recipient, std::string_view text) {
    SendPieces(session, "/w " + recipient + " ", text);
    bncs::NetResetAwayIdle(session.bncs);
}

void SendInputLine(Session& session, std::string_view text, bool raw) {
    NoteInput(session.rt);
    const std::string line = raw ? std::string(text) : CleanText(session.rt.core, text);
    if (line.empty())
        return;
    const bool isCommand = line.starts_with('/');
    if (raw && isCommand)
        bncs::SendChat(session.bncs, line);
    else if (raw)
        SayInChannel(session, "", line);
    else if (isCommand)
        RouteCommand(session, line);
    else
        RouteChat(session, line);
    // Whatever the line does, typing it ends an idle spell. The program's own commands do not come this way.
    bncs::NetResetAwayIdle(session.bncs);
}

void SendRelayedLine(Session& session, std::string_view text, bool emote) {
    NoteInput(session.rt);
    if (!text.empty())
        SayInChannel(session, emote ? "/me " : "", CleanText(session.rt.core, text));
}

void SendEncodedLine(Session& session, bncs::Encoding encoding, std::string_view text) {
    const std::size_t capacity = bncs::EncodingCapacity(encoding);
    while (!text.empty())
        bncs::SendChat(session.bncs, bncs::EncodeChatLine(session.rt, encoding, TakePiece(text, capacity)));
}

} // namespace qerl::commands
