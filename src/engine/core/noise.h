#pragma once

namespace driftline {

/// Smooth noise in 0..1 with features about one unit wide; 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

/// The same, repeating after `period` units along both axes. The period is a power of two up to 256.
float TilingPerlinNoise(float x, float y, int period);

}  // namespace driftline
