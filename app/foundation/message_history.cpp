/*
 * Adding a line fills the last slot, appends a fresh one and puts the cursor there, so that going
 * up starts at the newest line.
 */
#include "app/foundation/message_history.h"

#include <algorithm>

namespace qerl {

void clsMessageHistory::Add(std::string line) {
    lines_.back() = std::move(line);
    lines_.emplace_back();
    cursor_ = Count();
}

void clsMessageHistory::Remove(std::size_t index) {
    if (!IsStored(index))
        return;
    // Clearing marks the line for the erase, which also takes out the empty typing slot; that is
    // why a new slot is added afterwards.
    lines_[index - 1].clear();
    std::erase(lines_, std::string());
    lines_.emplace_back();
    cursor_ = std::min(cursor_, Count() + 1); // so that going up still finds a slot
}

void clsMessageHistory::SetItem(std::size_t index, std::string line) {
    if (IsStored(index))
        lines_[index - 1] = std::move(line);
}

const std::string& clsMessageHistory::MoveTo(std::size_t index) {
    // Throws before the cursor changes, so a refused move leaves it where it was.
    const std::string& line = Item(index);
    cursor_ = index;
    return line;
}

} // namespace qerl
