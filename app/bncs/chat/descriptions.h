#pragma once

#include "app/state/flags.h"

#include <string>

namespace qerl::bncs {

std::string DescribeUserFlags(UserFlags flags);
std::string DescribeChannelFlags(ChannelFlags flags, bool capitals);
std::string DescribeClanRank(int rank);
/// Turns the symbols that the server puts in place of some words back into the words.
std::string UncensorText(std::string_view text);

} // namespace qerl::bncs
