/*
 * Paints small textures from formulas and shares them by name through Assets. Shape makes white
 * pictures whose alpha depends on the distance from the middle, and Pattern makes coloured ones
 * that repeat. A pattern's formula has to match at opposite edges, or tiling shows a seam.
 */
#include "content/kit/textures.h"

#include <fmt/core.h>

#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"

namespace driftline {

namespace {

using Painter = std::function<Color(Vec2 uv)>;

TexturePtr Shape(std::string_view name, int size, float (*alphaAt)(Vec2 fromMiddle)) {
    return Assets::Shared<Texture>(name, [=] {
        // Maps uv from 0..1 to -1..1, so that the middle is (0, 0) and the edges lie at 1.
        Texture texture = Texture::Painted(
            size, size, [=](Vec2 uv) { return Color::white.WithAlpha(alphaAt(uv * 2.0f - Vec2::one)); });
        texture.mipmaps = false;
        return texture;
    });
}

TexturePtr Pattern(std::string_view name, int size, const Painter& paint) {
    return Assets::Shared<Texture>(name, [=] {
        Texture texture = Texture::Painted(size, size, paint);
        texture.repeats = true;
        return texture;
    });
}

// The name is the sharing key, so it must hold both colours in order; without them, differently
// coloured patterns would collide.
std::string NameOf(std::string_view pattern, Color a, Color b) {
    return fmt::format("{} {} {} {} {} / {} {} {} {}", pattern, a.r, a.g, a.b, a.a, b.r, b.g, b.b, b.a);
}

/// 1 up to `start`, easing to 0 at 1.
float FadeFrom(float start, float value) {
    return SmoothStep(1.0f, 0.0f, InverseLerp(start, 1.0f, std::abs(value)));
}

}  // namespace

TexturePtr SoftDotTexture() {
    return Shape("SoftDot", 64, [](Vec2 point) { return FadeFrom(0.0f, point.Length()); });
}

TexturePtr PuffTexture() {
    return Shape("Puff", 64, [](Vec2 point) {
        const float billow = PerlinNoise(point.x * 2.3f + 7.3f, point.y * 2.3f + 3.1f);
        const float wisp = PerlinNoise(point.x * 5.1f + 1.7f, point.y * 5.1f + 9.2f);
        // The fade closes the cloud at its rim, while the clamp holds the summed noise to a valid
        // alpha.
        return FadeFrom(0.15f, point.Length()) * Clamp01(0.1f + billow + 0.4f * wisp);
    });
}

TexturePtr SoftBoxTexture() {
    // Multiplying the fades rounds the corners: where both are at one half, alpha is a quarter.
    return Shape("SoftBox", 32,
                 [](Vec2 point) { return FadeFrom(0.5f, point.x) * FadeFrom(0.65f, point.y); });
}

TexturePtr TreadTexture() {
    return Shape("Tread", 32, [](Vec2 point) {
        // The cosine makes four waves across the width and varies alpha between 0.7 and 1 before
        // the fade.
        return FadeFrom(0.7f, point.x) * (0.85f + 0.15f * std::cos(point.x * 4.0f * pi));
    });
}

TexturePtr GrainTexture() {
    // The fixed seed repeats the same grain, and the lambda is mutable because each pixel advances
    // the generator.
    return Pattern("Grain", 128, [chance = RandomSource(7)](Vec2 uv) mutable {
        // The noise period equals the scale, 4 here and 16 below, so opposite edges meet.
        const float patches = TilingPerlinNoise(uv.x * 4.0f, uv.y * 4.0f, 4) - 0.5f;
        const float mottle = TilingPerlinNoise(uv.x * 16.0f, uv.y * 16.0f, 16) - 0.5f;
        return Color::white * (0.95f + 0.05f * patches + 0.04f * mottle + chance.Range(-0.025f, 0.025f));
    });
}

TexturePtr CheckerTexture(Color first, Color second) {
    return Pattern(NameOf("Checker", first, second), 64,
                   [=](Vec2 uv) { return (uv.x < 0.5f) == (uv.y < 0.5f) ? first : second; });
}

TexturePtr StripeTexture(Color first, Color second) {
    return Pattern(NameOf("Stripe", first, second), 64, [=](Vec2 uv) {
        // PingPong repeats whenever u + v grows by 1, so the stripes tile. The narrow range around
        // 0.25 blends their edges over about two pixels.
        return Lerp(first, second, InverseLerp(0.235f, 0.265f, PingPong(uv.x + uv.y, 0.5f)));
    });
}

}  // namespace driftline
