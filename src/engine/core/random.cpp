/*
 * Draws every value from one 64-bit state that Bits advances, so a result depends on the seed and
 * on how many draws came before it.
 */
#include "engine/core/random.h"

namespace driftline {

// SplitMix64: the standard distributions differ between libraries, and a seed must mean one run everywhere.
std::uint32_t RandomSource::Bits() {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t mixed = (state ^ (state >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
}

float RandomSource::Value() {
    constexpr float steps = 1U << 24U;
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216, just below 1.
    return static_cast<float>(Bits() >> 8U) / steps;
}

float RandomSource::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

int RandomSource::Range(int low, int high) {
    // Widened because the span from -2000000000 to 2000000000 overflows an int. An empty range
    // uses up no draw.
    const std::int64_t span = std::int64_t{high} - low;
    return span <= 0 ? low : static_cast<int>(low + Bits() % span);
}

Vec2 RandomSource::InUnitCircle() {
    const float angle = Range(0.0f, 2.0f * pi);
    // The square root spreads points evenly by area: a quarter of them fall within half the
    // radius.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomSource::InUnitSphere() {
    // Drawn in its own statement, which fixes the order of the draws.
    const Vec3 direction = Direction();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::Direction() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * pi);
    // Equal bands of height cover equal areas of a sphere, so an even height gives an even
    // direction.
    const float radius = std::sqrt(1.0f - Square(height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomSource& Random() {
    static RandomSource source(1);
    return source;
}

}  // namespace driftline
