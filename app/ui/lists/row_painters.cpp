/*
 * Paints single rows of the channel, BotNet and IRC user lists onto a `RowCanvas`, and keeps no
 * state between calls. A row is mostly laid out from left to right: `DrawText` returns the
 * rectangle it used, and `After` turns that into the start of the next piece, so the order of the
 * calls is also the order on the screen. The BotNet painter departs from this by drawing the id at
 * the right edge first, because the room for the rest depends on its width.
 */
#include "app/ui/lists/row_painters.h"

#include "app/botnet/names.h"
#include "app/botnet/web_channel.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/text.h"
#include "app/ui/icons/icon_lookup.h"
#include "app/ui/icons/pictures.h"

#include <fmt/core.h>

namespace qerl::ui {
namespace {

constexpr int kRight = RowCanvas::kRight;
constexpr int kIconColumn = 34;
constexpr int kLagColumn = kRight - 20;
constexpr int kGap = 3;
constexpr ChatColor kTagColor = 0x00FFFF;

struct NumberLook {
    QPoint topRight;
    ChatColor color;
    bool shadow;
};

// `DrawUserIcon` indexes this with the enum's integer value, so the order must match and a new
// style needs an entry here.
constexpr NumberLook kNumberLooks[] = { // by `NumberStyle`
    {{27, 5}, kWhite, false},
    {{29, 5}, kTagColor, true},
    {{28, 4}, kTagColor, true},
    {{32, 5}, kTagColor, true}};

// The number ends at `topRight.x()`: the rectangle begins at 2 and is 2 narrower than that, so the
// first look spans 2 to 27 and more digits grow leftwards.
void DrawIconNumber(RowCanvas& canvas, std::int64_t number, const NumberLook& look) {
    const QRect place(2, look.topRight.y(), look.topRight.x() - 2, 12);
    const auto draw = [&](int offset, ChatColor color) {
        canvas.painter.setPen(ToQColor(color));
        canvas.painter.drawText(place.translated(offset, offset), Qt::AlignRight, QString::number(number));
    };
    canvas.painter.setFont(canvas.fonts.figures);
    // The shadow lies one pixel right and down, and goes first so that the figures cover it.
    if (look.shadow)
        draw(1, kBlack);
    draw(0, look.color);
}

// `chosen.icon` must not be null; `DrawChannelUser` checks it before calling.
void DrawUserIcon(RowCanvas& canvas, const UserIcon& chosen) {
    const QRect place = chosen.style == NumberStyle::WarcraftIII ? QRect(2, 0, kWarcraftIconWidth, kWarcraftIconHeight)
                                                                 : QRect(2, 2, kIconWidth, kIconHeight);
    DrawIcon(canvas.painter, place, *chosen.icon);
    if (chosen.number > 0)
        DrawIconNumber(canvas, chosen.number, kNumberLooks[static_cast<int>(chosen.style)]);
}

/// Stands in for the icon, and is squeezed rather than cut.
void DrawProductCode(RowCanvas& canvas, std::string_view statstring) {
    constexpr int kRoom = kIconColumn - 2;
    // The code is stored backwards: a statstring that begins with "RATS" is shown as "STAR". A
    // shorter statstring gives a shorter code.
    const std::string code = Reversed(statstring.substr(0, 4));
    QFont font = canvas.fonts.small;
    // Shrinks by one pixel at a time until the code is narrower than 32 pixels. The font must be
    // sized in pixels: for one sized in points `pixelSize` is -1, and the loop would not run.
    while (font.pixelSize() > 1 && QFontMetrics(font).horizontalAdvance(ToShownText(code)) >= kRoom)
        font.setPixelSize(font.pixelSize() - 1);
    canvas.DrawText(1, kIconColumn, code, font, kWhite, Qt::AlignHCenter);
}

// The tag is the last of exactly four fields, stored backwards, so "baT" gives "Tab". With any
// other number of fields the result is empty.
std::string ClanTag(std::string_view statstring) {
    const auto fields = Split(statstring, " ");
    return IsWar3Statstring(statstring) && fields.size() == 4 ? Reversed(fields[3]) : "";
}

// Uses left plus width because `QRect::right()` is one pixel less. A text at 36 that is 50 wide
// puts the next piece at 89.
int After(const QRect& text) {
    return text.left() + text.width() + kGap;
}

// Only users of our own database get a colour by name, and with protocol version 2 nobody does.
ChatColor BotNetRowColor(const botnet::Session& session, const BotNetRow& row) {
    const bool stranger = !EqualsIgnoreCase(row.database, session.rt.lasting.BotNetOwnDatabase);
    return stranger || session.BotNetProtocolVersion == 2 ? kGrey : botnet::GetBotNetNameColor(session, row.userId);
}

/// The ids from 0x40000000 on are numbered from ".1".
std::string IdText(std::uint32_t userId) {
    constexpr std::int32_t kFirstDottedId = 0x40000000;
    const auto id = static_cast<std::int32_t>(userId);
    // 0x40000004 becomes ".5", while 17 stays "17".
    return id >= kFirstDottedId ? fmt::format(".{}", id - kFirstDottedId + 1) : std::to_string(id);
}

} // namespace

void DrawChannelUser(RowCanvas& canvas, const Runtime& rt, const IconSets& icons, const ChannelRow& row) {
    const ProfileSettings& settings = rt.settings;
    canvas.DrawBackground(kIconColumn, kLagColumn);

    const UserIcon chosen = ChooseUserIcon(icons, row.flags, row.statstring, settings.FavorProductIcons);
    if (chosen.icon)
        DrawUserIcon(canvas, chosen);
    else
        DrawProductCode(canvas, row.statstring);

    const int pingClass = GetPingClass(row.flags, row.ping, settings.ChangePingIntervals);
    DrawLagBars(canvas.painter, {kLagColumn, 2}, pingClass);

    const ChatColor color = canvas.UnlessSelected(GetUserNameColor(rt, row.name, row.flags, kOtherNameColor));
    // Without lag bars the name may run on to the right edge; otherwise it stops short of their
    // column.
    int x = After(canvas.DrawText(kIconColumn + (chosen.icon ? 2 : 3), (pingClass == kNoBars ? kRight : kLagColumn) - 1,
                                  row.name, canvas.fonts.name, color));
    // The bubble is left out unless it fits whole before the lag column, and `x` moves on only
    // when it is drawn.
    if (row.bubble > 0 && settings.ShowChatBubble && x + kBubbleSize.width() <= kLagColumn) {
        DrawChatBubble(canvas.painter, {x, 2}, canvas.selected);
        x += kBubbleSize.width() + kGap;
    }
    if (settings.PrintClan)
        canvas.DrawText(x + kGap, kLagColumn - 1, ClanTag(row.statstring), canvas.fonts.figures,
                        canvas.UnlessSelected(kTagColor));
}

void DrawBotNetUser(RowCanvas& canvas, const botnet::Session& session, const BotNetRow& row) {
    const QFont& small = canvas.fonts.small;
    const QRect id = canvas.DrawText(0, kRight, IdText(row.userId), small, kGrey, Qt::AlignRight);
    // The text area ends at least 25 pixels from the edge, so short ids leave the rows aligned and
    // only a wide id pushes the limit further left.
    const int right = std::min(kRight - 25, id.left() - kGap);
    canvas.DrawBackground(3, right);

    int x = After(canvas.DrawText(5, right - 2 * kGap, LeftOf(row.text, "%"), canvas.fonts.name,
                                  canvas.UnlessSelected(BotNetRowColor(session, row))));
    if (botnet::IsRelayBot(session, row.userId, row.text))
        x = After(canvas.DrawText(x + 2, right - kGap, "[WebChannel]", small, canvas.UnlessSelected(kTagColor)));
    // The database is right-aligned in the last 100 pixels, or in what is left of them after a
    // long name or the relay mark.
    canvas.DrawText(std::max(x, kRight - 100), right - kGap, row.database, small, canvas.UnlessSelected(kGrey),
                    Qt::AlignRight);
}

void DrawIRCUser(RowCanvas& canvas, const Runtime& rt, const IRCRow& row) {
    constexpr int kNameEnd = kRight - 31;
    const QFont& font = canvas.fonts.name;
    // A row without a nick stands for the channel itself and shows only its name.
    if (row.nick.empty()) {
        canvas.DrawText(5, kNameEnd, row.channel, font, kGrey);
        return;
    }
    // Only the first prefix is shown. It has its own column, so nicks start at 25 with or without
    // one.
    canvas.DrawText(3, 21, Mid(row.prefixes, 0, 1), canvas.fonts.small, kWhite, Qt::AlignRight);
    canvas.DrawText(25, kNameEnd, row.nick, font, GetIRCNameColor(rt, row.nick));
}

} // namespace qerl::ui
