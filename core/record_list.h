#pragma once

#include "core/exports.h"

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <span>
#include <unordered_map>
#include <vector>

namespace qerl::core {

/// A list that runs from its newest record to its oldest, with positions counted from 1. The records are filed under
/// a key, which several may share, so that neither a record nor its position takes a walk of the list to find.
/// Any change to the list ends the life of the pointers that it has handed out.
template <class Key, class Record>
class RecordList {
public:
    struct Entry : Record {
        std::uint64_t serial; // a newer entry has a higher one
    };

    /// False when the list is full.
    bool Add(const Key& key, Record record) {
        if (serials_.size() >= kMostListEntries)
            return false;
        serials_.push_back(++lastSerial_);
        filed_[key].push_back({std::move(record), lastSerial_});
        return true;
    }

    /// The entries of one key, in the list's order.
    auto Under(const Key& key) {
        const auto found = filed_.find(key);
        return std::views::reverse(found == filed_.end() ? std::span<Entry>() : std::span<Entry>(found->second));
    }

    /// Every entry, in no particular order.
    auto Unordered() { return filed_ | std::views::values | std::views::join; }

    Entry* Find(const Key& key) {
        return Find(key, [](const Record&) { return true; });
    }

    template <class Test>
    Entry* Find(const Key& key, Test test) {
        for (Entry& entry : Under(key))
            if (test(entry))
                return &entry;
        return nullptr;
    }

    /// The entries of any key that pass the test, in the list's order.
    template <class Test>
    std::vector<const Entry*> Select(Test test) {
        std::vector<const Entry*> selected;
        for (const Entry& entry : Unordered())
            if (test(entry))
                selected.push_back(&entry);
        PutInOrder(selected);
        return selected;
    }

    static void PutInOrder(std::vector<const Entry*>& entries) {
        std::ranges::sort(entries, std::ranges::greater(), &Entry::serial);
    }

    int PositionOf(const Entry& entry) const {
        return static_cast<int>(serials_.end() - std::ranges::lower_bound(serials_, entry.serial));
    }

    /// Removes an entry of that key and returns the position it had; 0 for null.
    int Remove(const Key& key, const Entry* entry) {
        if (!entry)
            return 0;
        const int position = PositionOf(*entry);
        serials_.erase(serials_.end() - position);
        const auto found = filed_.find(key);
        std::vector<Entry>& entries = found->second;
        entries.erase(entries.begin() + (entry - entries.data()));
        if (entries.empty())
            filed_.erase(found);
        return position;
    }

    /// Returns how many went.
    template <class Test>
    int RemoveIf(Test test) {
        const std::size_t before = serials_.size();
        for (auto& [key, entries] : filed_)
            std::erase_if(entries, test);
        std::erase_if(filed_, [](const auto& item) { return item.second.empty(); });
        serials_.clear();
        for (const Entry& entry : Unordered())
            serials_.push_back(entry.serial);
        std::ranges::sort(serials_);
        return static_cast<int>(before - serials_.size());
    }

    /// Files the entries of one key under another. They keep their positions.
    void Refile(const Key& from, const Key& to) {
        auto moved = filed_.extract(from);
        if (!moved)
            return;
        std::vector<Entry>& entries = filed_[to];
        std::ranges::move(moved.mapped(), std::back_inserter(entries));
        std::ranges::sort(entries, {}, &Entry::serial);
    }

private:
    std::unordered_map<Key, std::vector<Entry>> filed_; // oldest first, and never empty
    std::vector<std::uint64_t> serials_;                // ascending
    std::uint64_t lastSerial_ = 0;
};

} // namespace qerl::core
