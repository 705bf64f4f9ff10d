#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// A user's product and record in words; without `withProduct`, only the details in the parentheses.
std::string DescribeStatstring(Runtime& rt, std::string_view statstring, bool withProduct);
/// The character that a Diablo II statstring names.
std::string GetStatstringCharacter(std::string_view statstring);

} // namespace qerl::bncs
