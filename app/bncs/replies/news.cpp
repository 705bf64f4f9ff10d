#include "app/bncs/chat/news.h"

#include "app/bncs/replies/handlers.h"

namespace qerl::bncs {

void OnNews(Session& session, Message& message) {
    int count = message.ReadByte();
    message.Skip(12); // the times of the last logon and of the oldest and the newest item
    for (; count > 0 && !message.AtEnd(); --count) {
        const NewsItem item{message.ReadSignedDWORD(), message.ReadString()};
        if (item.time != 0) {
            AddNewsItem(session, item);
            continue;
        }
        // The greeting has no time. It comes last, however many messages the news took.
        session.connection.replies.MessageOfTheDay = item.text;
        CacheAddedNews(session);
    }
}

} // namespace qerl::bncs
