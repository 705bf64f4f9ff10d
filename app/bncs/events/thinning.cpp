#include "app/bncs/events/thinning.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace qerl::bncs {
namespace {

constexpr std::size_t kLargestQuietBatch = 20;
constexpr std::size_t kKeptOfAKind = 3;
constexpr std::size_t kKeptAtEachEnd = 3;
constexpr std::size_t kSamples = 5;

using Batch = std::vector<HeldEvent>;
using Indexes = std::vector<std::size_t>;
using Marks = std::vector<bool>;

bool IsTalk(const HeldEvent& held) {
    return held.event.eventId == kEventTalk || held.event.eventId == kEventEmote;
}

/// Of the lines that share a line's speaker or its text, all but the oldest few. Each group is cut down when it is
/// first looked at, which keeps the work linear.
Marks MarkRepeats(const Batch& batch) {
    std::unordered_map<std::string_view, Indexes> bySpeaker, byText;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (IsTalk(batch[i])) {
            bySpeaker[batch[i].event.name].push_back(i);
            byText[batch[i].event.text].push_back(i);
        }
    }
    Marks marked(batch.size());
    const auto isMarked = [&](std::size_t i) -> bool { return marked[i]; };
    for (std::size_t i = batch.size(); i-- > 0;) {
        if (!IsTalk(batch[i]) || marked[i])
            continue;
        Indexes& sameSpeaker = bySpeaker[batch[i].event.name];
        Indexes& sameText = byText[batch[i].event.text];
        std::erase_if(sameSpeaker, isMarked);
        std::erase_if(sameText, isMarked);
        Indexes alike;
        std::ranges::set_union(sameSpeaker, sameText, std::back_inserter(alike));
        for (std::size_t rank = kKeptOfAKind; rank < alike.size(); ++rank)
            marked[alike[rank]] = true;
    }
    return marked;
}

/// The talk that is neither at an end of the batch nor at one of a few evenly spaced places.
Marks MarkAllButSamples(const Batch& batch) {
    const std::size_t stride = batch.size() / kSamples;
    Marks marked(batch.size());
    for (std::size_t i = kKeptAtEachEnd; i + kKeptAtEachEnd < batch.size(); ++i)
        marked[i] = IsTalk(batch[i]) && (batch.size() - i) % stride != 0;
    return marked;
}

void RemoveMarked(Batch& batch, const Marks& marked) {
    Batch kept;
    for (std::size_t i = 0; i < batch.size(); ++i)
        if (!marked[i])
            kept.push_back(std::move(batch[i]));
    batch = std::move(kept);
}

} // namespace

std::size_t ThinOutTalk(Batch& batch) {
    const std::size_t before = batch.size();
    if (before <= kLargestQuietBatch)
        return 0;
    RemoveMarked(batch, MarkRepeats(batch));
    if (static_cast<std::size_t>(std::ranges::count_if(batch, IsTalk)) > kLargestQuietBatch)
        RemoveMarked(batch, MarkAllButSamples(batch));
    return before - batch.size();
}

} // namespace qerl::bncs
