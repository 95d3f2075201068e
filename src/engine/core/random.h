#pragma once

#include <cstdint>

#include "engine/core/rotation.h"

namespace driftline {

/// A repeatable sequence. Content keeps one of its own, so that scenery is the same in every run.
class RandomSource {
public:
    explicit constexpr RandomSource(std::uint64_t seed) : state(seed) {}

    std::uint32_t Bits();
    /// In 0..1, never 1.
    float Value();
    float Range(float low, float high);
    /// Excludes `high`; gives `low` when the range is empty.
    int Range(int low, int high);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InUnitCircle();
    Vec3 InUnitSphere();
    Vec3 Direction();

    /// The container must not be empty.
    template <class Container>
    const auto& Pick(const Container& items) {
        return items[Range(0, Count(items))];
    }

private:
    std::uint64_t state;
};

/// The game's one source of chance, seeded when a run starts: `Random().Range(0, 3)`.
RandomSource& Random();

}  // namespace driftline
