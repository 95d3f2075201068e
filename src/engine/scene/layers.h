#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace driftline {

/// An object is on one of 32 layers. The first 16 have fixed meanings; named ones are numbered from 16.
class Layers {
public:
    static constexpr int count = 32;
    static constexpr int defaultLayer = 0;
    static constexpr int ignoreRaycast = 2;

    /// Gives a new name the next free number, for the rest of the run.
    static int Named(std::string_view name);
};

struct LayerMask {
    std::uint32_t bits = 0;

    static const LayerMask none, all;
    /// What a cast hits unless it is told otherwise: all but "Ignore Raycast".
    static const LayerMask castable;

    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) {
            mask = mask.With(layer);
        }
        return mask;
    }

    constexpr bool Contains(int layer) const { return (bits & Bit(layer)) != 0; }
    constexpr LayerMask With(int layer) const { return {bits | Bit(layer)}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~Bit(layer)}; }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    static constexpr std::uint32_t Bit(int layer) {
        return layer >= 0 && layer < Layers::count ? 1U << static_cast<unsigned>(layer) : 0U;
    }
};

inline constexpr LayerMask LayerMask::none{0U};
inline constexpr LayerMask LayerMask::all{~0U};
inline constexpr LayerMask LayerMask::castable = LayerMask::all.Without(Layers::ignoreRaycast);

}  // namespace driftline
