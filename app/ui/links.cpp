/*
 * Finds http and https addresses by looking for "://" and checking the scheme before it; `LinkAt`
 * repeats that search along the text.
 */
#include "app/ui/links.h"

#include "app/foundation/text.h"

namespace qerl::ui {

std::string_view FindLink(std::string_view text) {
    for (auto colon = text.find("://"); colon != std::string_view::npos; colon = text.find("://", colon + 1)) {
        for (const std::string_view scheme : {"http", "https"}) {
            // The length is checked first, as the unsigned subtraction would otherwise wrap
            // around.
            if (colon < scheme.size() || !StartsWithIgnoreCase(text.substr(colon - scheme.size()), scheme))
                continue;
            std::string_view link = text.substr(colon - scheme.size());
            link = link.substr(0, link.find_first_of(" <>\""));
            // The slashes stop the trimming, so a found link is never empty and `LinkAt` always
            // moves on.
            return link.substr(0, link.find_last_not_of(".,;:!?')") + 1); // these end the sentence, not the address
        }
    }
    return {};
}

std::string_view LinkAt(std::string_view text, std::size_t position) {
    for (std::string_view link = FindLink(text); !link.empty();) {
        const auto start = static_cast<std::size_t>(link.data() - text.data());
        // Links come from left to right, so the first one that ends after the position settles it.
        if (position < start + link.size())
            return position >= start ? link : "";
        link = FindLink(text.substr(start + link.size()));
    }
    return {};
}

} // namespace qerl::ui
