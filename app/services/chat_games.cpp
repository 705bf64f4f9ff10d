#include "app/services/chat_games.h"

#include "app/bncs/replies/common.h"
#include "app/services/random/chance.h"

namespace qerl::services {
namespace {

constexpr std::uint16_t kGameType = 8;
constexpr std::uint32_t kProviderVersion = 0x1F;

} // namespace

void CreateGame(Session& session, std::string_view title) {
    Runtime& rt = session.rt;
    if (!rt.bnet.InChat)
        return;
    if (title.empty()) {
        const std::vector<std::string>& titles = LoadGameTitles(rt, session.words);
        title = titles.empty() ? "null" : std::string_view(Pick(rt.random, titles));
    }
    Report(session.bncs, kGrey, "Attempting to create game \"{}\"...", title);
    rt.packet.InsertDWORD(0).InsertDWORD(0).InsertWORD(kGameType).InsertWORD(0);
    rt.packet.InsertDWORD(kProviderVersion).InsertDWORD(0).InsertString(title).InsertString("");
    rt.packet.InsertString(fmt::format("0\r{}\r{}", rt.bnet.UniqueName, rt.bnet.OwnStatstring));
    rt.packet.SendBNCSPacket(session.bncs.socket, bncs::kSidCreateGame);
}

void SendNotifyJoin(Session& session, std::string_view name) {
    Runtime& rt = session.rt;
    if (name.empty())
        return;
    const int product = rt.lasting.ProductIndex;
    rt.packet.InsertDWORD(PackCode(GetProductName(product, false)))
        .InsertDWORD(rt.settings.ProductVersionBytes[product]);
    rt.packet.InsertString(name).InsertString("").SendBNCSPacket(session.bncs.socket, bncs::kSidNotifyJoin);
}

} // namespace qerl::services
