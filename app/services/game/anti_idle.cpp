#include "app/services/game/anti_idle.h"

#include "app/services/game/connection.h"
#include "app/services/random/chance.h"

#include <cmath>

namespace qerl::services {
namespace {

constexpr Ticks kShortestPause = 30'000;
constexpr int kMostExtraSeconds = 10;
constexpr Ticks kLongestStay = 8'000'000;
constexpr int kActionsAWalk = 4;
constexpr double kLeash = 15;
constexpr std::string_view kBubbles[] = {"!hmm", "!hrm", "!hmmm", "!hrmmm"};

GamePoint PointNear(RandomSource& random, GamePoint centre, int spread) {
    const auto shift = [&](int value) {
        value += random.Below(spread);
        return value - random.Below(spread);
    };
    return {shift(centre.x), shift(centre.y)};
}

/// Strolls on, or back to where the character was placed once it has strayed.
void Walk(Session& session) {
    Runtime& rt = session.rt;
    AntiIdleState& idle = session.game.idle;
    const bool strayed = std::hypot(idle.position.x - idle.walkTarget.x, idle.position.y - idle.walkTarget.y) > kLeash;
    const GamePoint next = strayed ? PointNear(rt.random, idle.position, 5) : PointNear(rt.random, idle.walkTarget, 10);
    if (next != std::exchange(idle.walkTarget, next))
        rt.packet.InsertWORD(next.x).InsertWORD(next.y).SendD2GSPacket(session.gameSocket, kGameWalk);
}

} // namespace

void D2GSAntiIdle(Session& session) {
    Runtime& rt = session.rt;
    GameState& game = session.game;
    AntiIdleState& idle = game.idle;
    if (idle.extraSeconds == 0)
        idle.extraSeconds = rt.random.Below(kMostExtraSeconds) + 1;
    if (game.OwnUnitId == 0 || idle.walkTarget.x == 0 ||
        MillisecondsSince(rt, idle.IdleActionTime) <= kShortestPause + Ticks{1000} * idle.extraSeconds)
        return;
    idle.extraSeconds = 0;
    idle.IdleActionTime = GetPreciseTicks(rt);
    if (MillisecondsSince(rt, game.GameSetupTime) > kLongestStay)
        return;

    if (++idle.actionsSinceWalk == kActionsAWalk) {
        idle.actionsSinceWalk = 0;
        Walk(session);
    }
    if (OneIn(rt.random, 4) && game.GameUnitList.size() > 1)
        SendD2GSChat(session, Pick(rt.random, kBubbles));
}

} // namespace qerl::services
