/*
 * Builds the news text from two sources: the entries cached for each product and the items that a
 * server sends afterwards. ShowCachedNews has to run first, since it empties the text and the
 * pending entries and sets the time by which later items count as new. AddNewsItem then shows what
 * is unknown and collects it in `PendingNewsEntries`, which CacheAddedNews merges into the cache
 * and saves. Cache and pending entries share one byte layout, so ReadItems and EntryOf must stay
 * exact inverses.
 */
#include "app/bncs/chat/news.h"

#include "app/foundation/date_format.h"
#include "app/foundation/packet_reader.h"
#include "app/foundation/text.h"
#include "app/profile/settings.h"

#include <algorithm>
#include <fmt/core.h>
#include <functional>
#include <vector>

namespace qerl::bncs {
namespace {

constexpr std::size_t kMostCachedBytes = 256 * 1024;
constexpr std::size_t kMostShownBytes = 4 * kMostCachedBytes;

std::string& CurrentCache(Runtime& rt) {
    return rt.settings.NewsCache[rt.lasting.ProductIndex];
}

std::vector<NewsItem> ReadItems(std::string_view entries) {
    // The texts of the items are views into `entries`, which must outlive them. Fewer than four
    // bytes cannot hold a time, so such a rest ends the reading.
    std::vector<NewsItem> items;
    for (PacketReader reader(entries); reader.Remaining() >= sizeof(std::int32_t);)
        items.push_back({reader.ReadSignedDWORD(), reader.ReadString()});
    return items;
}

std::string EntryOf(const NewsItem& item) {
    return MakeDWORD(item.time).append(item.text) + '\0';
}

/// The stored entries, then as many of the newest added items as there is room for beside them, in the order given.
/// Only a flood fills the cache, and it must not push out what an earlier server said.
std::string MergeEntries(const std::vector<NewsItem>& stored, const std::vector<NewsItem>& added) {
    std::string entries;
    for (const NewsItem& item : stored)
        entries += EntryOf(item);
    std::vector<const NewsItem*> kept;
    kept.reserve(added.size());
    for (const NewsItem& item : added)
        kept.push_back(&item);
    // Newest first, so that the loop below leaves out the oldest added items when room runs out.
    // It stops at the first that does not fit, even if a smaller one follows.
    std::ranges::stable_sort(kept, std::greater(), &NewsItem::time);
    std::size_t count = 0;
    for (std::size_t size = entries.size(); count < kept.size(); ++count) {
        size += EntryOf(*kept[count]).size();
        if (size > kMostCachedBytes)
            break;
    }
    kept.resize(count);
    // The pointers all point into `added`, so sorting them by address brings back the order in
    // which the items were given.
    std::ranges::sort(kept);
    for (const NewsItem* item : kept)
        entries += EntryOf(*item);
    return entries;
}

void ShowItem(Session& session, const NewsItem& item, bool isNew) {
    std::string& shown = session.connection.replies.NewsText;
    if (shown.size() >= kMostShownBytes)
        return;
    const std::string time = FormatDateTime(session.rt.locale, item.time, "ddd mmm d yyyy at h:mm AM/PM");
    shown += fmt::format("{}{}\r\n{}\r\n\r\n", time, isNew ? " (New)" : "", item.text);
}

} // namespace

void ShowCachedNews(Session& session) {
    ReplyState& state = session.connection.replies;
    state.NewsText.clear();
    state.PendingNewsEntries.clear();
    state.NewestNewsTime = 0;
    for (const NewsItem& item : ReadItems(CurrentCache(session.rt))) {
        state.NewestNewsTime = std::max(state.NewestNewsTime, item.time);
        ShowItem(session, item, false);
    }
}

void AddNewsItem(Session& session, const NewsItem& item) {
    ReplyState& state = session.connection.replies;
    // The time is part of the comparison, so a known text with a different time counts as another
    // item.
    const std::string entry = EntryOf(item);
    // Some servers send all of their news, whatever time they were asked for.
    if (Contains(CurrentCache(session.rt), entry) || Contains(state.PendingNewsEntries, entry))
        return;
    if (state.PendingNewsEntries.size() < kMostCachedBytes)
        state.PendingNewsEntries += entry;
    // `NewestNewsTime` is not raised here, so several items of one reply can all be marked as new.
    ShowItem(session, item, item.time > state.NewestNewsTime);
}

void CacheAddedNews(Session& session) {
    const std::string added = std::exchange(session.connection.replies.PendingNewsEntries, {});
    if (added.empty())
        return;
    std::string& cache = CurrentCache(session.rt);
    cache = MergeEntries(ReadItems(cache), ReadItems(added));
    profile::SaveNews(session.rt, session.rt.lasting.ProductIndex);
}

} // namespace qerl::bncs
