#include "app/bncs/chat/descriptions.h"

// TODO: placeholders
namespace qerl::bncs {

std::string DescribeUserFlags(UserFlags) {
    return {};
}

std::string DescribeChannelFlags(ChannelFlags, bool) {
    return {};
}

std::string DescribeClanRank(int) {
    return {};
}

std::string UncensorText(std::string_view) {
    return {};
}

} // namespace qerl::bncs
