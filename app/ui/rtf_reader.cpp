/*
 * Turns RTF text into styled lines in one forward pass, where each token is cut from the front of
 * the unread view. A brace saves or restores the group state, a control word changes it, and a
 * character goes to the current line, to the colour table or nowhere, as the group's destination
 * says. Unknown control words change nothing. Finished lines wait in a queue that drops its oldest
 * beyond the pane's limit.
 */
#include "app/foundation/bytes.h"
#include "app/foundation/choice.h"
#include "app/foundation/colors.h"
#include "app/foundation/text.h"
#include "app/ui/rtf.h"

#include <charconv>
#include <deque>
#include <utility>

namespace qerl::ui {
namespace {

class RtfReader {
public:
    explicit RtfReader(std::string_view rtf) : rest_(rtf) {}

    StyledLines Read() {
        while (!rest_.empty())
            ReadToken();
        // Text after the last line break still counts as a line, but a break at the very end
        // leaves no empty one.
        if (!line_.text.empty())
            EndLine();
        return {std::make_move_iterator(lines_.begin()), std::make_move_iterator(lines_.end())};
    }

private:
    enum class Destination { Text, ColorTable, Ignored };

    struct Group {
        TextStyle style{kNearWhite};
        Destination destination = Destination::Text;
    };

    // A count beyond the end, such as the `npos` of a failed search, takes all that is left.
    std::string_view Take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void ReadToken() {
        const char next = Take(1)[0];
        if (next == '{') {
            // The new group starts as a copy, so whatever is nested in an ignored group is ignored
            // too.
            outer_.push_back(group_);
        } else if (next == '}' && !outer_.empty()) {
            group_ = outer_.back();
            outer_.pop_back();
        } else if (next == '\\') {
            ReadControl();
        } else if (next != '}') {
            AddCharacter(next);
        }
    }

    void ReadControl() {
        const std::string_view word = Take(rest_.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
        if (word.empty()) {
            ReadSymbol(Take(1));
            return;
        }
        // A missing number counts as 1, so `\i` turns italics on and `\i0` turns them off. One
        // space after the word belongs to it and is not text.
        const auto number = ParseInteger(Take(rest_.find_first_not_of("-0123456789")));
        Take(rest_.starts_with(' ') ? 1 : 0);
        Apply(word, number.value_or(1));
    }

    void ReadSymbol(std::string_view symbol) {
        if (symbol == "'") {
            const std::string_view digits = Take(2);
            // `from_chars` leaves the question mark in place if no hex digit follows.
            std::uint8_t code = '?';
            std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
            AddCharacter(code < ' ' ? '.' : static_cast<char>(code));
        } else if (symbol == "*") {
            group_.destination = Destination::Ignored;
        } else if (symbol == "\\" || symbol == "{" || symbol == "}") {
            AddCharacter(symbol[0]);
        }
    }

    void Apply(std::string_view word, std::int64_t number) {
        if (word == "colortbl")
            group_.destination = Destination::ColorTable;
        else if (word == "fonttbl" || word == "stylesheet" || word == "info" || word == "pict")
            group_.destination = Destination::Ignored;
        else if (word == "red" || word == "green" || word == "blue")
            color_ = color_.value_or(0) | (number & 0xFF) << (word == "red" ? 0 : word == "green" ? 8 : 16);
        else if (word == "cf")
            group_.style.color = GetArrayItem(number, kNearWhite, colors_);
        else if (word == "i")
            group_.style.italic = number != 0;
        else if (word == "par" || word == "line")
            EndLine();
    }

    void AddCharacter(char character) {
        constexpr std::size_t kLongestLine = 65'536;
        // A semicolon completes an entry. One without components still takes a place, so that
        // later entries keep their numbers.
        if (group_.destination == Destination::ColorTable && character == ';')
            colors_.push_back(std::exchange(color_, std::nullopt).value_or(kNearWhite));
        else if (group_.destination == Destination::Text && ByteOf(character) >= ' ' &&
                 line_.text.size() < kLongestLine)
            line_.Append(group_.style, {&character, 1});
    }

    // Consecutive breaks give empty lines.
    void EndLine() {
        lines_.push_back(std::exchange(line_, {}));
        if (lines_.size() > TextPane::kMaxLines)
            lines_.pop_front();
    }

    std::string_view rest_;
    Group group_;
    std::vector<Group> outer_;
    std::optional<ChatColor> color_; // the table entry being read
    std::vector<ChatColor> colors_;
    StyledLine line_;
    std::deque<StyledLine> lines_;
};

} // namespace

StyledLines ReadRtf(std::string_view rtf) {
    return RtfReader(rtf).Read();
}

} // namespace qerl::ui
