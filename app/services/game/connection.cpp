#include "app/services/game/connection.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"

namespace qerl::services {
namespace {

constexpr int kGameServerPort = 4000;
constexpr Ticks kLongestSilence = 60'000;
constexpr std::uint32_t kJoinConstants[] = {0xED5DCC50, 0x91A519B6};
constexpr std::size_t kNameWidth = 16;

void InsertJoin(Session& session) {
    Runtime& rt = session.rt;
    rt.packet.InsertDWORD(session.game.GameHash).InsertWORD(session.game.GameToken);
    rt.packet.InsertByte(rt.settings.RealmCharacterClass);
    rt.packet.InsertDWORD(rt.settings.ProductVersionBytes[rt.lasting.ProductIndex]);
    rt.packet.InsertDWORD(kJoinConstants[0]).InsertDWORD(kJoinConstants[1]).InsertByte(0);
    rt.packet.InsertPadded(session.OwnCharacterName(), kNameWidth);
}

void ForgetGame(Session& session) {
    session.game = {};
    session.rt.timers.StopTimer(TimerId::D2GSTimeout);
}

} // namespace

void ConnectToGame(Session& session, std::string_view address, std::uint16_t token, std::uint32_t hash) {
    ForgetGame(session);
    session.game = {.GameJoinPending = true, .GameToken = token, .GameHash = hash};
    AddChat(session.rt, kGrey, fmt::format("Connecting to D2GS ({}:{})...", address, kGameServerPort));
    session.gameSocket.Connect(address, kGameServerPort);
}

void SendD2GSMessage(Session& session, std::uint8_t id) {
    Runtime& rt = session.rt;
    switch (id) {
    case kGameJoin:
        InsertJoin(session);
        break;
    case kGamePing:
        rt.packet.InsertDWORD(static_cast<std::uint32_t>(GetPreciseTicks(rt))).InsertDWORD(0).InsertDWORD(0);
        break;
    case kGameLeave:
    case kGameEnter:
        break;
    default:
        return;
    }
    rt.packet.SendD2GSPacket(session.gameSocket, id);
}

void SendD2GSChat(Session& session, std::string_view text) {
    Runtime& rt = session.rt;
    if (session.game.OwnUnitId == 0) {
        AddChat(rt, kRed, "Please wait until you are in the game before sending messages.");
        return;
    }
    const bool bubble = text.starts_with('!');
    rt.packet.InsertWORD(bubble ? 0 : 1).InsertString(CleanText(rt.core, text.substr(bubble ? 1 : 0))).InsertWORD(0);
    rt.packet.SendD2GSPacket(session.gameSocket, bubble ? kGameBubble : kGameChat);
}

void D2GSTimeoutProc(Session& session) {
    if (MillisecondsSince(session.rt, session.game.LastD2GSPacketTime) > kLongestSilence) {
        AddChat(session.rt, kRed, "Connection to D2GS timed out!");
        CloseD2GSConnection(session);
    } else if (session.game.OwnUnitId != 0) {
        SendD2GSMessage(session, kGamePing);
    }
}

void CloseD2GSConnection(Session& session) {
    session.gameSocket.CloseSocket();
    ForgetGame(session);
}

} // namespace qerl::services
