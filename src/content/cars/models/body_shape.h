#pragma once

#include "content/cars/models/car_model.h"
#include "engine/core/curve.h"

namespace driftline {

/// A stretch along one axis.
struct Stretch {
    float from = 0.0f;
    float to = 0.0f;

    constexpr bool Holds(float value) const { return value > from && value < to; }
    constexpr float At(float share) const { return LerpUnclamped(from, to, share); }
};

enum class End { Rear = -1, Front = 1 };

/// The lamp cluster of one end. Across is a share of the half width, height a share of the end's height.
struct LampBand {
    Stretch across{0.42f, 0.93f};
    Stretch height{0.66f, 0.88f};
    float slant = 0.0f;  ///< How much of its height the band loses at its inner end.
};

/// The lines of a closed car, from which its skin is lofted. Curves and stretches run along z.
struct BodyShape {
    Stretch length;
    float halfWidth = 0.92f;
    float sill = 0.19f;
    Curve belt;              ///< The height of the shoulder.
    float endBulge = 0.15f;  ///< How far the corners sit back from the middle of each end.

    Stretch cabin;  ///< From the foot of the rear window to that of the windscreen.
    Stretch roof;
    float roofHeight = 1.3f;
    float roofHalfWidth = 0.62f;
    std::vector<Stretch> sideWindows;  ///< From the rear.
    Stretch door;
    bool hasTrunkLid = true;

    AxleModel frontAxle;
    AxleModel rearAxle;
    WheelStyle wheelStyle = WheelStyle::FiveSpoke;
    bool darkArches = false;
    LampBand headlamps;
    LampBand tailLamps;

    float EndZ(End end) const { return end == End::Front ? length.to : length.from; }
};

/// Only for the four closed cars.
BodyShape ShapeOf(BodyStyle style);

}  // namespace driftline
