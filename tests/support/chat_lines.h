#pragma once

#include "tests/support/fake_display.h"
#include "tests/support/wire.h"

namespace qerl::test {

/// The texts of the chat lines among the messages.
inline Lines ChatLinesOf(const std::vector<Sent>& messages) {
    Lines lines;
    for (const auto& [id, body] : messages)
        if (id == 0x0E)
            lines.push_back(body.substr(0, body.size() - 1));
    return lines;
}

} // namespace qerl::test
