/*
 * Picks one value out of several inside an expression, by condition, index or key, with a fallback
 * when nothing fits. The functions return the chosen value as a copy, but a returned string_view
 * still points at the caller's text.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

namespace qerl {

constexpr std::string_view ChooseValue(bool condition, std::string_view whenTrue, std::string_view whenFalse = {}) {
    return condition ? whenTrue : whenFalse;
}

/// For an index that came from outside.
template <class Array, class Item = std::remove_cvref_t<decltype(*std::data(std::declval<const Array&>()))>>
constexpr Item GetArrayItem(std::int64_t index, std::type_identity_t<Item> fallback, const Array& items) {
    // std::ssize is signed, so both bounds compare as signed numbers: with three items, -1 and 3
    // give the fallback and 2 gives the last item.
    return index >= 0 && index < std::ssize(items) ? std::data(items)[index] : fallback;
}

/// The value that goes with the key.
template <class Value = std::string_view>
constexpr Value SelectValue(std::int64_t key, std::type_identity_t<Value> fallback,
                            std::initializer_list<std::pair<std::int64_t, std::type_identity_t<Value>>> choices) {
    // With a repeated key the earlier pair wins.
    for (const auto& [candidate, value] : choices)
        if (candidate == key)
            return value;
    return fallback;
}

/// The value that goes with the first true condition.
template <class Value = std::string_view>
constexpr Value SwitchValue(std::type_identity_t<Value> fallback,
                            std::initializer_list<std::pair<bool, std::type_identity_t<Value>>> choices) {
    // The values are all computed before the call, so a condition cannot guard the evaluation of
    // its own value. When several conditions hold, the earliest wins.
    for (const auto& [condition, value] : choices)
        if (condition)
            return value;
    return fallback;
}

} // namespace qerl
