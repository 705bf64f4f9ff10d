#include "app/bncs/chat/clan.h"
#include "app/foundation/colors.h"
#include "tests/bncs/replies_world.h"

namespace qerl::test {
namespace {

using namespace bncs;
using testing::ElementsAre;
using ClanReplies = RepliesWorld;

const std::string kEight = Texts({"a", "b", "c", "d", "e", "f", "g", "h"});

TEST_F(ClanReplies, TagsTravelBackwardsAndPadded) {
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"ABCD", 0x41424344}, {"AB", 0x41420000}, {R"(CB\0A)", 0x43420041}, {"", 0}};
    for (const auto& [tag, packed] : cases) {
        EXPECT_EQ(PackClanTag(tag), packed);
        EXPECT_EQ(EscapeNulls(Dword(packed)), tag);
    }
    EXPECT_EQ(PackClanTag("ABCDE"), 0x41424344u);
}

TEST_F(ClanReplies, NineCandidatesAreInvitedAtOnceButOnlyToAClanOfOurs) {
    const std::string nine = Dword(7) + Byte(0) + Byte(9) + kEight + Text("i");
    EXPECT_EQ(Reply(0x70, nine), Lines{"Candidates (9): a b c d e f g h i"});
    EXPECT_EQ(SentMessages(), Messages{});

    RequestClanCandidates(session, "AB", "Alphabet");
    EXPECT_EQ(Reply(0x70, nine).at(1), "Automatically inviting users to create Alphabet (clan AB)...");
    EXPECT_EQ(SentMessages(),
              (Messages{{0x70, Dword(1) + Zeros(2) + "BA"},
                        {0x71, Dword(7) + Text("Alphabet") + Zeros(2) + "BA" + Byte(9) + kEight + Text("i")}}));
    EXPECT_EQ(Reply(0x71, Dword(7) + Byte(0)), Lines{"Clan successfully created!"});
}

TEST_F(ClanReplies, OtherNumbersOfCandidatesLeaveTheChoiceToTheUser) {
    RequestClanCandidates(session, "ABCDE", "Alphabet");
    SentMessages();
    EXPECT_EQ(Reply(0x70, Dword(7) + Byte(0) + Byte(0)), Lines{"No candidates available."});
    EXPECT_EQ(state.ClanCreationCookie, 0u);
    EXPECT_EQ(Reply(0x70, Dword(7) + Byte(0) + Byte(8) + kEight), Lines{"Candidates (8): a b c d e f g h"});

    SendClanCreationInvitation(session, "a b c");
    EXPECT_EQ(Printed(), Lines{"Inviting users to create Alphabet (clan ABCD)..."});
    EXPECT_EQ(SentMessages(),
              (Messages{{0x71, Dword(7) + Text("Alphabet") + "DCBA" + Byte(9) + Texts({"a", "b", "c"})}}));
    EXPECT_EQ(state.ClanCreationCookie, 0u);
}

TEST_F(ClanReplies, UnknownStatusesAreBadData) {
    EXPECT_THAT(Reply(0x70, Dword(7) + Byte(2)), ElementsAre(IsBadData()));
    EXPECT_THAT(Reply(0x71, Dword(7) + Byte(4)), ElementsAre(IsBadData()));
    EXPECT_THAT(Reply(0x76, Byte(0)), ElementsAre(IsBadData()));
}

TEST_F(ClanReplies, InvitationsAreShownAndAnsweredUnderTheirOwnId) {
    EXPECT_EQ(Reply(0x72, Dword(5) + "DCBA" + Texts({"Alphabet", "Ann"})),
              Lines{"Ann invites you to create Alphabet (Clan ABCD)."});
    Receive(0x79, Dword(6) + "A" + Zeros(1) + "BC" + Texts({"Odd", "Bob"}));
    EXPECT_THAT(
        PrintedSegments(),
        ElementsAre(Segments{{kYellow, "Bob invites you to join Odd (Clan "}, {kRed, R"(CB\0A)"}, {kYellow, ")."}}));

    AnswerClanInvitation(session, ports.invitations.at(0), true);
    AnswerClanInvitation(session, ports.invitations.at(1), false);
    EXPECT_EQ(SentMessages(), (Messages{{0x72, Dword(5) + "DCBA" + Text("Ann") + Byte(6)},
                                        {0x79, Dword(6) + "A" + Zeros(1) + "BC" + Text("Bob") + Byte(4)}}));
}

TEST_F(ClanReplies, MembershipIsFollowedFromJoiningToLeaving) {
    EXPECT_EQ(Reply(0x75, Zeros(2) + "CBA" + Byte(1)), Lines{"You are a half-member of Clan ABC."});
    EXPECT_EQ(Reply(0x81, Byte(1) + Byte(3) + Text("Ann")),
              Lines{"Ann has promoted you from a half-member to an officer."});
    EXPECT_EQ(Reply(0x81, Byte(3) + Byte(2) + Text("Ann")), Lines{"Ann has demoted you from an officer to a member."});
    EXPECT_EQ(Reply(0x7F, Text("Bob") + Byte(2) + Byte(1) + Text("")), Lines{});
    EXPECT_EQ(Reply(0x7E, Text("Bob\n")), Lines{"Bob. is no longer a member of Clan ABC."});
    EXPECT_EQ(Reply(0x76, Byte(1)), Lines{"You are no longer a member of Clan ABC."});
    EXPECT_EQ(state.OwnClanTag, "");
}

} // namespace
} // namespace qerl::test
