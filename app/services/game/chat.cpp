#include "app/services/game/chat.h"

#include "app/bncs/chat/color_codes.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/text.h"

namespace qerl::services {
namespace {

enum ChatType : std::uint8_t { kTalk = 1, kWhisperReceived = 2, kNotice = 4, kBubble = 5, kWhisperSent = 6 };

constexpr std::string_view kGameTag = "(D2GS)";
constexpr std::string_view kBubbleTag = "(Bubble) ";

bool IsOwnName(const Session& session, std::string_view name) {
    return EqualsIgnoreCase(name, session.game.GameCharacterName);
}

void ShowSpeech(Session& session, ChatColor color, std::string_view opening, std::string_view name,
                std::string_view tag, std::string_view text) {
    Segments line{{kLightBlue, kGameTag}, {color, opening}, {GetD2GSNameColor(session, name), name}, {color, "> "}};
    if (!tag.empty())
        line.emplace_back(kLightBlue, tag);
    line.emplace_back(GetUserTextColor(session.rt, name, 0, color, false), text);
    AddChatSegments(session.rt, line);
}

void ShowTalk(Session& session, std::string_view name, std::string_view text) {
    const std::string& own = session.game.GameCharacterName;
    if (IsOwnName(session, name))
        AddChat(session.rt,
                {{kLightBlue, kGameTag}, {GetD2GSNameColor(session, own), fmt::format(" <{}> {}", own, text)}});
    else
        ShowSpeech(session, kNearWhite, " <", name, "", text);
}

void ShowBubble(Session& session, std::string_view name, std::string_view text) {
    const ChatColor color = GetD2GSNameColor(session, name);
    if (IsOwnName(session, name))
        AddChat(
            session.rt,
            {{kLightBlue, kGameTag}, {color, fmt::format(" <{}> ", name)}, {kLightBlue, kBubbleTag}, {color, text}});
    else
        ShowSpeech(session, kNearWhite, " <", name, kBubbleTag, text);
}

/// The server echoes the name as it was typed.
void ShowWhisperSent(Session& session, std::string_view name, std::string_view text) {
    const GameUnit* unit = FindGameUnit(session.game.GameUnitList, name);
    ShowSpeech(session, kLightGrey, " <To: ", unit ? unit->name : name, "", text);
}

} // namespace

ChatColor GetD2GSNameColor(const Session& session, std::string_view name) {
    return GetPlainNameColor(session.rt, name, IsOwnName(session, name));
}

void OnGameChat(Session& session, Message& message) {
    Runtime& rt = session.rt;
    const std::uint8_t type = message.ReadByte();
    const bool isPlayersBubble = message.ReadWORD() == 0;
    const std::uint32_t unitId = message.ReadDWORD();
    message.Skip(2);
    const std::string name = CleanText(rt.core, message.ReadString());
    const std::string text = CleanText(rt.core, message.ReadString());

    switch (type) {
    case kTalk:
        ShowTalk(session, name, text);
        break;
    case kWhisperReceived:
        ShowSpeech(session, kLightGrey, " <From: ", name, "", text);
        break;
    case kWhisperSent:
        ShowWhisperSent(session, name, text);
        break;
    case kNotice:
        if (!bncs::ShowColorCodedChat(rt, "null", 0, text, true))
            AddChat(rt, kNearWhite, text);
        break;
    case kBubble:
        if (isPlayersBubble)
            ShowBubble(session, GetGameUnitName(session.game.GameUnitList, unitId), text);
        message.badData = !isPlayersBubble;
        break;
    default:
        message.badData = true;
    }
}

} // namespace qerl::services
