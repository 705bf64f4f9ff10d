/*
 * Supplies what `UserListModel` needs for each type of row, chosen by overload: the plain name and
 * the sort order.
 */
#include "app/ui/lists/user_list_model.h"

#include "app/foundation/bytes.h"
#include "app/foundation/text.h"

namespace qerl::ui {

std::string PlainName(const ChannelRow& row) {
    return row.name;
}

std::string PlainName(const BotNetRow& row) {
    return row.text;
}

std::string PlainName(const IRCRow& row) {
    // Only the first prefix is kept, so "@+" and "bob" give "@bob".
    return row.nick.empty() ? row.channel : row.prefixes.substr(0, 1) + row.nick;
}

void SortRows(std::vector<ChannelRow>& rows, const ProfileSettings& settings) {
    // Without this setting the rows keep their order; with it, equal numbers do.
    if (settings.ChannelOrder)
        std::ranges::stable_sort(rows, {}, &ChannelRow::sortNumber);
}

void SortRows(std::vector<BotNetRow>&, const ProfileSettings&) {}

void SortRows(std::vector<IRCRow>& rows, const ProfileSettings&) {
    const auto folded = [](char character) { return ByteOf(ToLower(character)); };
    // The sort number decides first, then the nick regardless of case.
    std::ranges::sort(rows, [&](const IRCRow& a, const IRCRow& b) {
        if (a.sortNumber != b.sortNumber)
            return a.sortNumber < b.sortNumber;
        return std::ranges::lexicographical_compare(a.nick, b.nick, {}, folded, folded);
    });
}

} // namespace qerl::ui
