/*
 * Builds the popup menus of the channel and botnet lists from constant tables. `Fill` walks a
 * table, puts the user's name into each line and hooks the finished `PopupChoice` to the handler,
 * so nothing is sent until an item is chosen. The caller shows the menu that it gets back, and the
 * menu deletes itself on closing.
 */
#include "app/ui/lists/popups.h"

#include "app/foundation/user_names.h"

#include <fmt/core.h>

#include <span>

namespace qerl::ui {
namespace {

using enum PopupChoice::Route;

enum class Offered { Always, ToWarcraftIII, IfSquelched, UnlessSquelched };

// What is left out decides the kind: no caption makes a separator, a submenu makes a branch whose
// `line` is not read, and the rest are actions that need a `line`.
struct Item {
    const char* caption = nullptr; // none for a separator
    const char* line = nullptr;    // {0} is the user's name, {1} the same as server commands need it
    PopupChoice::Route route = Command;
    Offered offered = Offered::Always;
    const Item* submenu = nullptr;
    std::size_t submenuSize = 0;
};

// Keeps a pointer to the table, not a copy, so the table needs static storage. The size is deduced
// from the array.
template <std::size_t Size>
constexpr Item Submenu(const char* caption, const Item (&items)[Size]) {
    return {.caption = caption, .submenu = items, .submenuSize = Size};
}

constexpr Item mnuSubLadderRecorddata[] = {
    {"StarCraft", "ladderrecorddata {0} STAR"},
    {"Brood War", "ladderrecorddata {0} SEXP"},
    {"Japan StarCraft", "ladderrecorddata {0} JSTR"},
    {"Warcraft II", "ladderrecorddata {0} W2BN"},
};

constexpr Item mnuSubRecorddata[] = {
    {"&System Recorddata", "sysrecorddata {0}"},
    {"&Recorddata", "recorddata {0}"},
    Submenu("&Ladder Recorddata", mnuSubLadderRecorddata),
};

// These go out as chat text, so they carry their own slash. A line without a placeholder, such as
// "/f l", just ignores the name.
constexpr Item mnuSubFriends[] = {
    {"Add", "/f a {0}", Chat},    {"Remove", "/f r {0}", Chat}, {"Promote", "/f p {0}", Chat},
    {"Demote", "/f d {0}", Chat}, {"List", "/f l", Chat},
};

constexpr Item mnuSubSearch[] = {
    {"Find", "find {0}"},
    {"Find Exact", "findex {0}"},
};

constexpr Item mnuSubChannel[] = {
    {"&Whois", "bnet /whois {1}"},
    {"&Profile", "profile {0}"},
    {"&Clan info", "claninfo {0}", Command, Offered::ToWarcraftIII},
    Submenu("&Recorddata", mnuSubRecorddata),
    Submenu("&Friends", mnuSubFriends),
    Submenu("S&earch Botnet Database", mnuSubSearch),
    {},
    {"&Squelch", "ignore {0}", Command, Offered::UnlessSquelched},
    {"Un&squelch", "unignore {0}", Command, Offered::IfSquelched},
    {"&Ban", "ban {0}"},
    {"&Kick", "kick {0}"},
    {"&Designate", "designate {0}"},
    {"Add to &friends", "/f a {0}", Chat},
    {"Invite to &clan", "claninvite {0}", Command, Offered::ToWarcraftIII},
};

constexpr Item mnuSubBotnet[] = {
    {"&Whois", "botnetinfo {0}"},
    {"Set &bnw lock", "setbnwlock {0}"},
};

struct Subject {
    std::string name;
    std::string mangledName;
    bool squelched = false;
    bool bothWarcraftIII = false;
};

void Fill(QMenu& menu, std::span<const Item> items, const Subject& user, const PopupHandler& handler, bool isActivity) {
    for (const Item& item : items) {
        if (!item.caption) {
            menu.addSeparator();
        } else if (item.submenu) {
            // Branches pass false, so only the top-level items of a menu can count as activity.
            Fill(*menu.addMenu(item.caption), {item.submenu, item.submenuSize}, user, handler, false);
        } else if (item.offered != (user.squelched ? Offered::UnlessSquelched : Offered::IfSquelched)) {
            // The test above drops `UnlessSquelched` items for a squelched user and `IfSquelched`
            // items for any other; the remaining two values pass. The name is filled in now, so
            // the line no longer depends on the row.
            const PopupChoice choice{item.route, fmt::format(fmt::runtime(item.line), user.name, user.mangledName),
                                     isActivity};
            // The action outlives this call, so it takes copies of the handler and the choice.
            QAction* action = menu.addAction(item.caption, [handler, choice] { handler(choice); });
            // Items that need the same game on both sides stay visible but greyed out.
            action->setEnabled(item.offered != Offered::ToWarcraftIII || user.bothWarcraftIII);
        }
    }
}

QMenu* MakePopup(const char* name, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    // Without this, each closed menu would stay in memory until its parent goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

} // namespace

QMenu* MakeChannelPopup(const Runtime& rt, const ChannelRow& row, const PopupHandler& handler, QWidget* parent) {
    // `bothWarcraftIII` looks at both ends: this client's own product and the user's statstring.
    const Subject user{.name = row.name,
                       .mangledName = MangleName(rt, row.name),
                       .squelched = (row.flags & kUserSquelched) != 0,
                       .bothWarcraftIII = IsWarcraftIII(rt.lasting.ProductIndex) && IsWar3Statstring(row.statstring)};
    QMenu* menu = MakePopup("mnuChannel", parent);
    Fill(*menu, mnuSubChannel, user, handler, true);
    return menu;
}

QMenu* MakeBotNetPopup(const BotNetRow& row, const PopupHandler& handler, QWidget* parent) {
    QMenu* menu = MakePopup("mnuBotnet", parent);
    // Only the name is set, here to a handle such as %42. The table must therefore not use {1},
    // which would come out empty.
    Fill(*menu, mnuSubBotnet, {BotNetHandle(row)}, handler, false);
    return menu;
}

std::string BotNetHandle(const BotNetRow& row) {
    return fmt::format("%{}", row.userId);
}

} // namespace qerl::ui
