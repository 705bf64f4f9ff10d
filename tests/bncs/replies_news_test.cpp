#include "app/bncs/chat/requests.h"
#include "app/profile/settings.h"
#include "tests/bncs/replies_world.h"

namespace qerl::test {
namespace {

std::string Item(std::uint32_t time, std::string_view text) {
    return Dword(time) + Text(text);
}

struct NewsReplies : RepliesWorld {
    NewsReplies() { profile::LoadSettings(profile); }

    void ReceiveNews(int count, const std::string& items) { Receive(0x46, Byte(count) + Zeros(12) + items); }
    std::string& Cache() { return rt.settings.NewsCache[kSTAR]; }
};

TEST_F(NewsReplies, NewsIsKeptAcrossRunsAndOnlyNewerItemsAreAskedFor) {
    bncs::RequestNews(session);
    ReceiveNews(1, Item(47100, "second"));
    ReceiveNews(2, Item(60, "first") + Item(0, "Welcome"));
    EXPECT_EQ(state.NewsText, "Thu Jan 1 1970 at 1:05 PM (New)\r\nsecond\r\n\r\n"
                              "Thu Jan 1 1970 at 12:01 AM (New)\r\nfirst\r\n\r\n");
    EXPECT_EQ(state.MessageOfTheDay, "Welcome");

    Cache().clear();
    profile::LoadSettings(profile);
    bncs::RequestNews(session);
    ReceiveNews(3, Item(86400, "third") + Item(47100, "second") + Item(0, "Welcome back"));
    EXPECT_EQ(state.NewsText, "Thu Jan 1 1970 at 1:05 PM\r\nsecond\r\n\r\n"
                              "Thu Jan 1 1970 at 12:01 AM\r\nfirst\r\n\r\n"
                              "Fri Jan 2 1970 at 12:00 AM (New)\r\nthird\r\n\r\n");
    EXPECT_EQ(Cache(), Item(47100, "second") + Item(60, "first") + Item(86400, "third"));
    EXPECT_EQ(SentMessages(), (Messages{{0x46, Dword(0)}, {0x46, Dword(47100)}}));
}

TEST_F(NewsReplies, TheGreetingIsNotNews) {
    ReceiveNews(1, Item(0, "Welcome"));
    EXPECT_EQ(state.MessageOfTheDay, "Welcome");
    EXPECT_EQ(state.NewsText, "");
    EXPECT_EQ(Cache(), "");
}

TEST_F(NewsReplies, ADamagedCacheGivesWhatItStillHolds) {
    for (const std::string& cache : {Dword(60) + "cut", Item(60, "cut") + "\x01\x02"}) {
        Cache() = cache;
        bncs::RequestNews(session);
        EXPECT_EQ(state.NewsText, "Thu Jan 1 1970 at 12:01 AM\r\ncut\r\n\r\n");
    }
}

TEST_F(NewsReplies, EndlessNewsIsBoundedAndPushesOutNothingStored) {
    ReceiveNews(2, Item(60, "honest") + Item(0, "Welcome"));
    const std::string text(30000, 'x');
    for (int time = 1000; time < 1050; ++time)
        ReceiveNews(2, Item(time, text) + Item(0, "Welcome"));
    for (int time = 2000; time < 2050; ++time)
        ReceiveNews(1, Item(time, text));
    EXPECT_TRUE(Cache().starts_with(Item(60, "honest")));
    EXPECT_LE(Cache().size(), 256u * 1024);
    EXPECT_LT(state.PendingNewsEntries.size(), 300'000u);
    EXPECT_LT(state.NewsText.size(), 1'100'000u);
    bncs::RequestNews(session);
    EXPECT_EQ(state.NewestNewsTime, 1007) << "eight of the flood's items fit beside the stored one";
}

} // namespace
} // namespace qerl::test
