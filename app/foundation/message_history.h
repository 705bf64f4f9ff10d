#pragma once

#include <string>
#include <vector>

namespace qerl {

/// The lines that the user has sent. They count from 1, and an empty slot for the line being typed comes last.
class clsMessageHistory {
public:
    /// Throws `std::out_of_range` for an index that is not 1 to `Count`, as does a move that is not available.
    const std::string& Item(std::size_t index) const { return lines_.at(index - 1); }
    std::size_t Count() const { return lines_.size(); }

    bool AvailableUp() const { return cursor_ >= 2; }
    const std::string& MoveUp() { return MoveTo(cursor_ - 1); }
    /// Going down ends at the newest line, not at the empty slot.
    bool AvailableDown() const { return cursor_ + 1 < Count(); }
    const std::string& MoveDown() { return MoveTo(cursor_ + 1); }

    void Add(std::string line);
    /// Drops the empty lines as well. Like `SetItem`, does nothing unless the index is that of a stored line.
    void Remove(std::size_t index);
    void SetItem(std::size_t index, std::string line);

private:
    bool IsStored(std::size_t index) const { return index >= 1 && index < Count(); }
    const std::string& MoveTo(std::size_t index);

    std::vector<std::string> lines_{std::string()};
    std::size_t cursor_ = 0;
};

} // namespace qerl
