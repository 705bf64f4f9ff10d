#include "app/bncs/chat/idle.h"
#include "app/commands/command.h"
#include "app/commands/input_router.h"

namespace qerl::commands {
namespace {

using bncs::Encoding;

template <Encoding encoding>
Outcome SayIn(Session& session, std::string_view message) {
    SendEncodedLine(session, encoding, message);
    bncs::NetResetAwayIdle(session.bncs);
    return Outcome::Done;
}

constexpr Command kEncodingCommands[] = {
    {"hex", Needs::BattleNet, "/hex <message>.", SayIn<Encoding::Hex>},
    {"dmencrypt", Needs::BattleNet, "/dmencode <message>.", SayIn<Encoding::Dmencrypt>},
    {"dmencode", Needs::BattleNet, "/dmencode <message>.", SayIn<Encoding::Dmencrypt>},
    {"base64", Needs::BattleNet, "/base64 <message>.", SayIn<Encoding::Base64>},
    {"invig", Needs::BattleNet, "/invig <message>.", SayIn<Encoding::Invigchat>},
    {"mirage", Needs::BattleNet, "/mirage <message>.", SayIn<Encoding::Miragechat>},
    {"reverse", Needs::BattleNet, "/reverse <message>.", SayIn<Encoding::Reverse>},
    {"rot13", Needs::BattleNet, "/rot13 <message>.", SayIn<Encoding::Rot13>},
    {"rot47", Needs::BattleNet, "/rot47 <message>.", SayIn<Encoding::Rot47>},
};

} // namespace

Commands EncodingCommands() {
    return kEncodingCommands;
}

} // namespace qerl::commands
