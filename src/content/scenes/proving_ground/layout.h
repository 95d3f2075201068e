#pragma once

#include "engine/core/bounds.h"

/// Where things are on the proving ground. A rectangle's x is the world's x and its y the world's z. The car
/// starts at the origin and faces +z, and all level ground is at a height of 0.
namespace driftline::proving_ground {

inline constexpr Rect site{{-260, -140}, {520, 960}};

// These are to be kept clear.
inline constexpr Rect straight{{-12, -70}, {24, 860}};
inline constexpr Rect skidPad{{12, -70}, {150, 260}};
inline constexpr Rect terrain{{-212, 150}, {200, 300}};

/// Level asphalt to the left of the start, for the props, the stations and the trailer.
inline constexpr Rect yard{{-92, -70}, {80, 200}};
/// Level asphalt beyond the skid pad, for the computer drivers' course.
inline constexpr Rect courseLot{{30, 210}, {200, 260}};
inline constexpr Vec3 chaserPlace{205.0f, 0.0f, 450.0f};

/// The ramp stands behind the start, and rises toward -z.
inline constexpr float rampFootZ = -16.0f;
inline constexpr float rampDegrees = 10.0f;

}  // namespace driftline::proving_ground
