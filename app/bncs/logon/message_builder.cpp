#include "app/bncs/logon/message_builder.h"

#include "app/bncs/chat/send_chat.h"
#include "app/bncs/logon/introduction.h"
#include "app/foundation/bytes.h"
#include "app/foundation/choice.h"
#include "app/foundation/user_names.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

constexpr std::uint32_t kFirstJoin = 1;
constexpr std::uint32_t kForcedJoin = 2;
constexpr std::uint16_t kGamePort = 6112;

void SendEmpty(Session& session, std::uint8_t id) {
    session.rt.packet.SendBNCSPacket(session.socket, id);
}

/// A client that was never registered has no numbers, computer name or user name to give.
void SendRegistration(Session& session, std::uint8_t id) {
    clsPacketBuffer& packet = session.rt.packet;
    if (id == kSidLegacyOpening)
        packet.InsertDWORD(1);
    packet.InsertPadded("", 16).InsertString("").InsertString("").SendBNCSPacket(session.socket, id);
}

void SendPlainEnterChat(Session& session, std::uint8_t) {
    SendEnterChat(session, ChooseValue(session.connection.logon.LogonProtocol == 0, LogonName(session)), "");
}

void SendChannelListRequest(Session& session, std::uint8_t id) {
    Runtime& rt = session.rt;
    const std::string& fake = rt.settings.FakeProduct;
    const auto product = ChooseValue(fake.size() == 4, fake, GetProductName(rt.lasting.ProductIndex, false));
    rt.packet.InsertDWORD(PackCode(product)).SendBNCSPacket(session.socket, id);
}

void SendFirstJoin(Session& session, std::uint8_t id) {
    const int product = session.rt.lasting.ProductIndex;
    const std::string_view channel = SwitchValue(GetProductName(product, true),
                                                 {{IsDiabloII(product), "Diablo II"}, {IsWarcraftIII(product), "W3"}});
    session.rt.packet.InsertDWORD(kFirstJoin).InsertString(channel).SendBNCSPacket(session.socket, id);
}

void SendUdpAnswer(Session& session, std::uint8_t id) {
    const std::uint32_t token = session.rt.bnet.UDPToken;
    session.connection.logon.UDPReplySent = true;
    session.rt.packet.InsertDWORD(token != 0 ? token : PackCode("bnet")).SendBNCSPacket(session.socket, id);
}

void SendPing(Session& session, std::uint8_t id) {
    session.rt.packet.InsertDWORD(kUnusedField).SendBNCSPacket(session.socket, id);
}

void SendGamePort(Session& session, std::uint8_t id) {
    session.rt.packet.InsertWORD(kGamePort).SendBNCSPacket(session.socket, id);
}

void SendStoredProof(Session& session, std::uint8_t id) {
    session.rt.packet.InsertSecretData(session.connection.logon.PasswordHash).SendBNCSPacket(session.socket, id);
}

void SendStoredRequest(Session& session, std::uint8_t id) {
    const LogonState& logon = session.connection.logon;
    if (logon.BNCSRequestList.empty())
        return;
    session.rt.packet.InsertSecretData(logon.PasswordHash);
    InsertAccountName(session.rt, logon.BNCSRequestList.front()).SendBNCSPacket(session.socket, id);
}

struct Builder {
    int id;
    void (*send)(Session&, std::uint8_t id);
};

constexpr Builder kBuilders[] = {
    {kSidKeepAlive, SendEmpty},
    {kSidClientId, SendRegistration},
    {kSidEnterChat, SendPlainEnterChat},
    {kSidChannelList, SendChannelListRequest},
    {kSidJoinChannel, SendFirstJoin},
    {kSidLocale, [](Session& session, std::uint8_t) { SendLocale(session); }},
    {kSidUdpAnswer, SendUdpAnswer},
    {kSidLegacyOpening, SendRegistration},
    {kSidPing, SendPing},
    {kSidIconFile, SendEmpty},
    {kSidGamePort, SendGamePort},
    {kSidLogonHeader, [](Session& session, std::uint8_t) { SendLogonHeader(session); }},
    {kSidNlsCreateAccount, SendStoredRequest},
    {kSidNlsLogon, SendStoredRequest},
    {kSidNlsLogonProof, SendStoredProof},
    {kSidNlsChange, SendStoredRequest},
    {kSidNlsChangeProof, SendStoredProof},
    {kSidNlsUpgrade, SendEmpty},
    {kSidNlsUpgradeProof, SendStoredProof},
};

} // namespace

void BuildBNCSMessage(Session& session, int id) {
    if (const auto builder = std::ranges::find(kBuilders, id, &Builder::id); builder != std::end(kBuilders))
        builder->send(session, static_cast<std::uint8_t>(id));
}

void SendEnterChat(Session& session, std::string_view account, std::string_view statstring) {
    InsertAccountName(session.rt, account).InsertString(statstring).SendBNCSPacket(session.socket, kSidEnterChat);
}

clsPacketBuffer& InsertAccountName(Runtime& rt, std::string_view name) {
    return IsClassicChatApiKey(name) ? rt.packet.InsertSecretString(name) : rt.packet.InsertString(name);
}

clsPacketBuffer& InsertClientCodes(Runtime& rt) {
    return rt.packet.InsertDWORD(PackCode(rt.settings.Platform))
        .InsertDWORD(PackCode(GetProductName(rt.lasting.ProductIndex, false)));
}

void JoinChannel(Session& session, std::string_view channel) {
    Runtime& rt = session.rt;
    const std::string name = KeepOnOneLine(channel);
    if (rt.lasting.ProductIndex == kCHAT)
        SendRawData(rt, session.socket, MonitorChannel::BattleNet, "/join " + name + "\r\n");
    else
        rt.packet.InsertDWORD(kForcedJoin).InsertString(name).SendBNCSPacket(session.socket, kSidJoinChannel);
}

} // namespace qerl::bncs
