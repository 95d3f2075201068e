/*
 * Makes a new input from a seed by one to six random changes, some to the order of its pieces and
 * some to the bytes within one. Mutate picks the level, and hands over to Rearrange for moving
 * items about or to Overwrite for changing bytes in place. All choices come from the given random
 * source, so the same seeds and source state give the same input.
 */
#include "fuzz/driver/mutator.h"

#include <cstring>

namespace driftline::fuzz {
namespace {

constexpr int mostChanges = 6;
constexpr int longestRun = 16;
constexpr int mostRepeats = 40;
constexpr float shareOfPieceChanges = 0.4f;

/// The edges of 32-bit integers, and as floats infinity, a NaN, the largest and a very large one.
constexpr std::uint32_t awkwardNumbers[] = {0,          1,          0x7F,       0x80,       0xFFFF,
                                            0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x7F800000, 0x7FC00000,
                                            0x7F7FFFFF, 0x40000000, 0x60000000};

/// Erases, repeats or swaps items, or takes some over from a donor: bytes of a piece, or pieces of an input.
template <class Items>
void Rearrange(Items& items, const Items& donor, int longest, RandomSource& chance) {
    const Items& source = items.empty() || chance.Chance(0.5f) ? donor : items;
    const int from = chance.Range(0, Count(source));
    // Cut off at the end of the source: from 8 in 10 items, a length of 16 becomes 2.
    const int length = std::min(chance.Range(1, longest + 1), Count(source) - from);
    // A copy, because inserting into items would invalidate iterators into it when it is its own
    // source.
    const Items run(source.begin() + from, source.begin() + from + length);
    const int at = chance.Range(0, Count(items));
    const int kind = chance.Range(0, 8);
    if (kind < 2) {
        items.erase(items.begin() + at, items.begin() + std::min(at + length, Count(items)));
    } else if (kind < 4 && !items.empty()) {
        // An empty container has nothing to swap, so it falls through to an insertion and can grow
        // again.
        std::swap(items[at], items[chance.Range(0, Count(items))]);
    } else {
        for (int repeats = kind == 4 ? chance.Range(1, mostRepeats) : 1; repeats > 0; --repeats) {
            items.insert(items.begin() + at, run.begin(), run.end());
        }
    }
}

// The piece must not be empty, which Mutate sees to.
void Overwrite(Piece& piece, RandomSource& chance) {
    const int at = chance.Range(0, Count(piece));
    switch (chance.Range(0, 4)) {
        case 0: piece[at] ^= 1U << chance.Range(0, 8); break;
        case 1: piece[at] += chance.Range(-2, 3); break;
        case 2: piece[at] = chance.Bits(); break;
        // Near the end only the bytes that fit are written: two of the four at position 8 of 10.
        default: std::memcpy(&piece[at], &chance.Pick(awkwardNumbers), std::min(4, Count(piece) - at));
    }
}

}  // namespace

Input Mutate(const std::vector<Input>& seeds, RandomSource& chance) {
    Input input = chance.Pick(seeds);
    for (int changes = chance.Range(1, mostChanges + 1); changes > 0; --changes) {
        const Input& donor = chance.Pick(seeds);
        // An input that has lost all its pieces has none to pick below, so it must first gain one.
        if (input.empty() || chance.Chance(shareOfPieceChanges)) {
            Rearrange(input, donor, 1, chance);
            continue;
        }
        Piece& piece = input[chance.Range(0, Count(input))];
        // For a piece with bytes, this comes to 0.6 * 0.25 = 15% of changes, and overwriting to
        // 45%.
        if (piece.empty() || chance.Chance(0.25f)) {
            Rearrange(piece, chance.Pick(donor), longestRun, chance);
        } else {
            Overwrite(piece, chance);
        }
    }
    return input;
}

}  // namespace driftline::fuzz
