/*
 * A plain colour value with constexpr arithmetic. The multiplications do not clamp, so a channel
 * can go above 1 and stay there.
 */
#pragma once

#include <cstdint>

#include "engine/core/scalar.h"

namespace driftline {

/// sRGB as it is picked on a screen, each channel in 0..1 (more for an emission), with straight alpha.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Color is incomplete inside its own braces, so the constants are only declared here and get
    // their constexpr values below.
    static const Color white, black, gray, red, green, blue, yellow, clear;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // 0xFF8000 gives 1, 128 / 255 or about 0.5, and 0. Bits above the lowest 24 are ignored,
        // so alpha comes only from the parameter.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brightens or darkens; alpha stays.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    // Unlike the scaling by a number, a tint multiplies alpha too.
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 1, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

// Alpha is blended apart from the colour. As `clear` is black, halfway from it to white is a
// half-transparent grey.
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace driftline
