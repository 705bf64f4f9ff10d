#pragma once

#include "platform/views.h"

#include <string>
#include <vector>

namespace qerl::ui {

/// One line of a text pane.
struct StyledLine {
    struct Run {
        TextStyle style;
        std::size_t length;
        bool operator==(const Run&) const = default;
    };

    std::string text;
    std::vector<Run> runs;

    void Append(TextStyle style, std::string_view more) {
        if (more.empty())
            return;
        if (runs.empty() || runs.back().style != style)
            runs.push_back({style, 0});
        runs.back().length += more.size();
        text += more;
    }

    /// Calls `visit` with the style and the text of each run.
    template <class Visit>
    void ForEachRun(Visit visit) const {
        std::string_view rest = text;
        for (const Run& run : runs) {
            visit(run.style, rest.substr(0, run.length));
            rest.remove_prefix(run.length);
        }
    }

    bool operator==(const StyledLine&) const = default;
};

using StyledLines = std::vector<StyledLine>;

} // namespace qerl::ui
