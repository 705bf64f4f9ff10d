/*
 * Walks the format from left to right, copying one character or, where a variable's name begins,
 * that variable's whole value.
 */
#include "app/foundation/fill_in.h"

#include <algorithm>

namespace qerl {

std::string FillIn(std::string_view format, std::initializer_list<Variable> variables) {
    std::string text;
    while (!format.empty()) {
        // The first match wins, so of two names where one begins the other, the longer must be
        // listed first.
        const Variable* found =
            std::ranges::find_if(variables, [&](const auto& v) { return format.starts_with(v.name); });
        const bool isVariable = found != variables.end();
        text += isVariable ? found->value : format.substr(0, 1);
        format.remove_prefix(isVariable ? found->name.size() : 1);
    }
    return text;
}

} // namespace qerl
