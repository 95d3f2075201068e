/*
 * Takes a flat slice of stb's three-dimensional noise and shifts it so that 0 becomes 0.5,
 * clamping whatever strays outside 0..1.
 */
#include "engine/core/noise.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

#include "engine/core/scalar.h"

namespace driftline {

float PerlinNoise(float x, float y) {
    return TilingPerlinNoise(x, y, 256);
}

float TilingPerlinNoise(float x, float y, int period) {
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, 0.0f, period, period, 0));
}

}  // namespace driftline
