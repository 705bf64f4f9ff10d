#pragma once

#include <cstdint>
#include <string_view>

namespace qerl {

/// 0x00BBGGRR.
using ChatColor = std::uint32_t;

struct TextStyle {
    ChatColor color = 0;
    bool italic = false;
    bool transient = false; // shown, but never saved
    bool operator==(const TextStyle&) const = default;
};

/// Coloured plain text, of which the newest `kMaxLines` lines are kept. CR LF ends a line.
class TextPane {
public:
    static constexpr int kMaxLines = 3700;

    virtual void Append(TextStyle style, std::string_view text) = 0;
    /// Hands a web address to the user's browser.
    virtual void OpenAddress(std::string_view address) = 0;

protected:
    ~TextPane() = default;
};

/// Shows rows that someone else keeps.
class ListView {
public:
    /// Deletes every row.
    virtual void Clear() = 0;
    /// The rows have changed. Cheap: the view catches up once, when the event loop next runs.
    virtual void Refresh() = 0;

protected:
    ~ListView() = default;
};

} // namespace qerl
