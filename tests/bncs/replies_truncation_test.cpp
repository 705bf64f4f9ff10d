#include "tests/bncs/replies_world.h"

namespace qerl::test {
namespace {

using CutReplies = RepliesWorld;

struct WholeReply {
    int id;
    std::string body;
    int product = kD2XP;
    bool wantsEveryValue = false; // cut short, it may end in a value of the wrong form
};

constexpr std::uint32_t kCookie = 7;

/// One sound reply of every kind, each with the largest count that its field holds.
std::vector<WholeReply> WholeReplies() {
    const std::string cookie = Dword(kCookie);
    const std::string many = Dword(0x7FFFFFFF);
    const std::string names = Texts({"Ann", "Bob"});
    const std::string game = many + Zeros(12) + Hex("7f000001") + Zeros(16) + Texts({"1v1", ""});
    const auto userData = [&](int keys) {
        return Dword(1) + Dword(keys) + cookie + Texts({"1 2", "3 4", "5", "6 7", "8"});
    };
    return {
        {0x09, Dword(0) + Dword(1)},
        {0x09, game + Text(",,,,,,,,,,,Ann\rIsland\r"), kSTAR},
        {0x09, game + Text("1\rAnn\rLTRD 1 0 0 30 10 20 25 100 0"), kDRTL},
        {0x09, game + Text("0a"), kD2DV},
        {0x09, game + Text("a10000000map"), kWAR3},
        {0x1C, Dword(0)},
        {0x26, userData(1)},
        {.id = 0x26, .body = userData(3), .wantsEveryValue = true}, // a time logged must follow a last logoff
        {0x26, userData(4)},
        {0x26, userData(15)},
        {0x26, userData(25)},
        {0x26, userData(26)},
        {0x2E, "RATS" + Zeros(12) + many + std::string(80, '\xFF') + Text("Ann")},
        {0x2F, Dword(1)},
        {0x35, cookie + Byte(0) + names + "DCBA"},
        {0x3E, Zeros(16) + Hex("7f000001 17e00000") + Zeros(48) + Text("Me")},
        {0x40, Dword(0) + many + Dword(1) + names},
        {0x46, Byte(255) + Zeros(12) + Dword(0x80000000) + Text("news") + Dword(0) + Text("Welcome")},
        {0x63, Zeros(14) + Byte(255) + names},
        {0x67, Text("Ann") + Byte(1) + Byte(2) + "RATS" + Text("Home")},
        {0x70, cookie + Byte(0) + Byte(255) + names},
        {0x71, cookie + Byte(0)},
        {0x72, cookie + "DCBA" + names},
        {0x75, Byte(0) + "DCBA" + Byte(255)},
        {0x76, Byte(1)},
        {0x79, cookie + "DCBA" + names},
        {0x7E, Text("Ann")},
        {0x7F, Text("Ann") + Byte(1) + Byte(1) + Text("Home")},
        {0x81, Byte(1) + Byte(2) + Text("Ann")},
        {0x82, cookie + Byte(0) + Text("Alphabet") + Byte(1) + std::string(8, '\xFF')},
    };
}

TEST_F(CutReplies, NoReplyRunsOnPastItsEndAtAnyLength) {
    for (const auto& [id, body, product, wantsEveryValue] : WholeReplies()) {
        rt.lasting.ProductIndex = product;
        // These two read what is cut off as 0 or empty, so only a value of the wrong form can stop them.
        const bool handledWhenCut = (id == 0x26 || id == 0x35) && !wantsEveryValue;
        Lines lines;
        for (std::size_t length = 0; length <= body.size(); ++length) {
            state.PendingRequests = {{"none", "Ann", kCookie, "key"}};
            lines = Reply(id, body.substr(0, length));
            EXPECT_LE(lines.size(), 9u) << "id " << id << " cut to " << length;
            if (handledWhenCut) {
                EXPECT_THAT(lines, testing::Each(testing::Not(IsProcessingError())))
                    << "id " << id << " cut to " << length;
            }
        }
        EXPECT_THAT(lines, testing::Each(
                               testing::Not(testing::AnyOf(IsProcessingError(), testing::StartsWith("Unrecognized")))))
            << "id " << id;
    }
}

} // namespace
} // namespace qerl::test
