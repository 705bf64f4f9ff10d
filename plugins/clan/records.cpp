/*
 * Keeps the clan's members in one list per rank, and the requests that wait for an answer. Names
 * are searched in turn through all ranks, and both collections are limited so that a server can't
 * make them grow without end.
 */
#include "plugins/clan/records.h"

#include <algorithm>

namespace tovrel {
namespace {

constexpr std::size_t kMostMembers = 1000;
constexpr std::size_t kMostRequests = 256;

// Changes ASCII letters alone, whatever the locale, so the bytes of other UTF-8 characters must
// match exactly.
char ToLower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

} // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ToLower, ToLower);
}

// With one leader, two officers and three members, counting from kOfficer gives 3 and from
// kInitiate 6.
std::size_t RankLists::CountFrom(ClanRank rank) const {
    std::size_t count = 0;
    for (std::size_t index = rank; index < lists_.size(); ++index)
        count += lists_[index].size();
    return count;
}

// The pointer is good until the lists next change, since adding or removing may move the members.
ClanMember* RankLists::Find(std::string_view name) {
    for (std::vector<ClanMember>& list : lists_)
        for (ClanMember& member : list)
            if (EqualsIgnoreCase(member.name, name))
                return &member;
    return nullptr;
}

// Doesn't look for the name first, so the caller must do so where duplicates matter.
bool RankLists::Add(const ClanMember& member) {
    if (Count() >= kMostMembers)
        return false;
    lists_.at(member.rank).push_back(member);
    return true;
}

void RankLists::Remove(std::string_view name) {
    for (std::vector<ClanMember>& list : lists_)
        std::erase_if(list, [&](const ClanMember& member) { return EqualsIgnoreCase(member.name, name); });
}

// With 256 requests waiting, the oldest is forgotten, and a late answer to it finds an empty name.
// Cookies start at 1.
std::uint32_t PendingRequests::AddRequest(std::string_view name) {
    if (requests_.size() == kMostRequests)
        requests_.pop_front();
    requests_.push_back({++LastCookie, std::string(name)});
    return LastCookie;
}

std::string PendingRequests::TakeRequestName(std::uint32_t cookie) {
    const auto request = std::ranges::find(requests_, cookie, &PendingRequest::cookie);
    if (request == requests_.end())
        return {};
    // The name is moved out first because erasing destroys the entry. A second answer with the
    // same cookie finds nothing.
    std::string name = std::move(request->name);
    requests_.erase(request);
    return name;
}

} // namespace tovrel
