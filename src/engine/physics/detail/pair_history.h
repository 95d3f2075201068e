#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace driftline {

/// The serials of two things, the lower one first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

enum class PairPhase { Begin, Stay, End };

/// The pairs that touch in this step and those that did in the last. Both lists are sorted by their `key`.
template <class Pair>
struct PairHistory {
    std::vector<Pair> current;
    std::vector<Pair> previous;

    void BeginStep() {
        std::swap(current, previous);
        current.clear();
    }

    bool TouchedBefore(PairKey key) const {
        return std::ranges::binary_search(previous, key, {}, &Pair::key);
    }

    /// Calls `visit(pair, phase)`, for the pairs that have parted first.
    template <class Visit>
    void Compare(Visit&& visit) const {
        for (const Pair& pair : previous) {
            if (!std::ranges::binary_search(current, pair.key, {}, &Pair::key)) {
                visit(pair, PairPhase::End);
            }
        }
        for (const Pair& pair : current) {
            visit(pair, TouchedBefore(pair.key) ? PairPhase::Stay : PairPhase::Begin);
        }
    }
};

}  // namespace driftline
