#pragma once

#include "app/bncs/session.h"

// A product's entry of `NewsCache` holds its items as the server sends them: a DWORD time, the text and a NUL.
namespace qerl::bncs {

struct NewsItem {
    std::int32_t time = 0; // seconds since 1970
    std::string_view text;
};

/// Starts `NewsText` and `NewestNewsTime` afresh from the cache of the product in use.
void ShowCachedNews(Session& session);
/// Adds an item from the server to `NewsText`, unless it is known already.
void AddNewsItem(Session& session, const NewsItem& item);
/// Moves the added items into the cache and stores that. A cache that is full loses its oldest items.
void CacheAddedNews(Session& session);

} // namespace qerl::bncs
