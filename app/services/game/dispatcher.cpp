#include "app/services/game/dispatcher.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/dispatch.h"
#include "app/services/game/anti_idle.h"
#include "app/services/game/chat.h"
#include "app/services/game/connection.h"
#include "app/services/game/players.h"
#include "app/services/game/stream.h"

namespace qerl::services {
namespace {

constexpr int kPingInterval = 10'000;
constexpr std::size_t kLongestDump = 192; // a longer one would not be shown

void OnGameFlags(Session& session, Message&) {
    if (session.game.OwnUnitId != 0)
        return;
    AddChat(session.rt, kGreen, "Successfully joined game!");
    session.game.idle.IdleActionTime = GetPreciseTicks(session.rt);
    session.rt.timers.StartTimer(kPingInterval, TimerId::D2GSTimeout, [&session] { D2GSTimeoutProc(session); });
}

void OnGameLoaded(Session& session, Message&) {
    AddChat(session.rt, kGrey, "Entering game environment...");
    SendD2GSMessage(session, kGameEnter);
}

void OnOwnUnit(Session& session, Message& message) {
    message.Skip(1);
    session.game.OwnUnitId = message.ReadDWORD();
}

void OnUnitPlaced(Session& session, Message& message) {
    message.Skip(1);
    AntiIdleState& idle = session.game.idle;
    if (message.ReadDWORD() == session.game.OwnUnitId)
        idle.position = idle.walkTarget = {message.ReadWORD(), message.ReadWORD()};
}

// clang-format off
constexpr MessageHandler<Session> kHandlers[] = {
    {0x01, OnGameFlags},
    {0x02, OnGameLoaded},
    {0x0B, OnOwnUnit},
    {0x15, OnUnitPlaced},
    {0x26, OnGameChat},
    {0x5A, OnGameEvent},
    {0x5B, OnPlayerInGame},
    // The world's routine comings and goings, which are no occasion to stir.
    {0x04}, {0x0A}, {0x0D}, {0x0F}, {0x10}, {0x4C}, {0x51}, {0x59}, {0x6C}, {0x6D}, {0x75}, {0x7F}, {0x8F}, {0xAC},
    {0xB3},
};
// clang-format on

void ReportBadBytes(Runtime& rt, std::string_view bytes) {
    ReportProcessingError(rt, "D2GS message", HexDump(bytes.substr(0, kLongestDump)));
}

void HandleD2GSMessage(Session& session, std::string_view packet) {
    session.game.LastD2GSPacketTime = GetPreciseTicks(session.rt);
    Message message(ByteOf(packet[0]), packet.substr(1));
    try {
        if (!RunHandler(kHandlers, session, message))
            D2GSAntiIdle(session);
        if (message.badData)
            AddChat(session.rt, kGrey, "\r\n" + HexDump(packet));
    } catch (const std::exception&) {
        ReportBadBytes(session.rt, packet);
    }
}

void GiveUp(Session& session, std::string_view bytes) {
    ReportBadBytes(session.rt, bytes);
    CloseD2GSConnection(session);
}

void BeginJoin(Session& session) {
    if (session.game.stream.D2GSCompressionDisabled)
        AddChat(session.rt, kGrey, "Compression is disabled.");
    SendD2GSMessage(session, kGameJoin);
    SendD2GSMessage(session, kGamePing);
}

} // namespace

void ReceiveD2GSData(Session& session, std::string_view bytes) {
    if (!session.game.GameJoinPending)
        return;
    try {
        const GameArrival arrival = SplitD2GSPackets(session.rt.core, session.game.stream, bytes);
        if (arrival.start)
            BeginJoin(session);
        for (const std::string& packet : arrival.packets)
            HandleD2GSMessage(session, packet);
        if (arrival.damage)
            GiveUp(session, *arrival.damage);
    } catch (const std::exception&) {
        GiveUp(session, bytes);
    }
}

} // namespace qerl::services
