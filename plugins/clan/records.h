#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tovrel {

/// The game calls them Peon (the first two), Grunt, Shaman and Chieftain.
enum ClanRank : std::uint8_t { kInitiate, kHalfMember, kMember, kOfficer, kLeader };

struct ClanMember {
    std::string name;
    ClanRank rank = kInitiate;
    std::uint8_t status = 0; // 0 is offline
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The members of each rank, in the order in which they came. Names ignore letter case.
class RankLists {
public:
    const std::vector<ClanMember>& operator[](int rank) const { return lists_.at(rank); }
    std::size_t Count() const { return CountFrom(kInitiate); }
    /// Of that rank and the higher ones.
    std::size_t CountFrom(ClanRank rank) const;

    ClanMember* Find(std::string_view name);
    /// False when there are already more than any clan has.
    bool Add(const ClanMember& member);
    void Remove(std::string_view name);

private:
    std::array<std::vector<ClanMember>, kLeader + 1> lists_;
};

/// The requests that await an answer, by the cookie that the server echoes.
class PendingRequests {
public:
    /// `name` is the user that the request is about, if any. Returns the cookie.
    std::uint32_t AddRequest(std::string_view name);
    /// Empty for an unknown cookie.
    std::string TakeRequestName(std::uint32_t cookie);
    void DropRequest(std::uint32_t cookie) { TakeRequestName(cookie); }

private:
    struct PendingRequest {
        std::uint32_t cookie;
        std::string name;
    };

    std::deque<PendingRequest> requests_;
    std::uint32_t LastCookie = 0;
};

} // namespace tovrel
