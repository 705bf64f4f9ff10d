#include "app/bncs/chat/queries.h"
#include "app/bncs/replies/common.h"
#include "app/foundation/date_format.h"

namespace qerl::bncs {
namespace {

constexpr std::uint32_t kNotRanked = 0xFFFFFFFF; // ranks count from 0

struct Standing {
    std::uint32_t wins, losses, disconnects, rating;
};

Standing ReadStanding(PacketReader& reader) {
    const Standing standing{reader.ReadDWORD(), reader.ReadDWORD(), reader.ReadDWORD(), reader.ReadDWORD()};
    reader.Skip(4);
    return standing;
}

std::string DescribeSortMethod(std::uint32_t method) {
    switch (method) {
    case kByRating:
        return "highest rating";
    case kByWins:
        return "most wins on record";
    case kByGamesPlayed:
        return "most games played";
    default:
        return fmt::format("bad sort method {}", method);
    }
}

std::string DescribeRank(std::uint32_t rank) {
    return rank == kNotRanked ? "not ranked" : fmt::format("ranked #{}", rank + 1);
}

void ShowStanding(Session& session, std::string_view title, const Standing& standing, std::uint64_t lastGame) {
    Report(session, kGrey, "{} stats: {}-{}-{} (rating {}), last game: {}.", title, standing.wins, standing.losses,
           standing.disconnects, standing.rating, FileTimeToText(session.rt, lastGame));
}

void ShowEntry(Session& session, PacketReader& reader) {
    const Standing current = ReadStanding(reader);
    const Standing official = ReadStanding(reader);
    const std::uint32_t rank = reader.ReadDWORD();
    reader.Skip(8);
    const std::uint32_t highestRating = reader.ReadDWORD();
    reader.Skip(8);
    const std::uint64_t lastGame = reader.ReadFileTime();
    const std::uint64_t lastOfficialGame = reader.ReadFileTime();

    Report(session, kLightGrey, "{} is {}, and has a highest rating of {}.", reader.ReadString(), DescribeRank(rank),
           highestRating);
    ShowStanding(session, "Current", current, lastGame);
    ShowStanding(session, "Official", official, lastOfficialGame);
}

} // namespace

void OnLadderPage(Session& session, Message& message) {
    const std::string_view type = message.ReadData(4);
    const std::uint32_t league = message.ReadDWORD();
    const std::uint32_t sortMethod = message.ReadDWORD();
    message.ReadDWORD(); // the first rank
    std::uint32_t count = message.ReadDWORD();

    Report(session, kGrey, "Ladder report for {}:{} (sorted by {}) received:", type, league,
           DescribeSortMethod(sortMethod));
    for (; count > 0 && !message.AtEnd(); --count)
        ShowEntry(session, message);
    Report(session, kGrey, "End of ladder report.");
}

void OnLadderRank(Session& session, Message& message) {
    const std::uint32_t rank = message.ReadDWORD();
    Report(session, rank == kNotRanked ? kRed : kGrey, "{} is {} on the ladder with the specified sort method.",
           std::exchange(session.connection.replies.LadderTarget, {}), DescribeRank(rank));
}

} // namespace qerl::bncs
