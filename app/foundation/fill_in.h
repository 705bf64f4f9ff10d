#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qerl {

struct Variable {
    std::string_view name; // not empty
    std::string_view value;
};

/// Replaces the variables in one pass, so that a value is never taken for another variable.
std::string FillIn(std::string_view format, std::initializer_list<Variable> variables);

} // namespace qerl
