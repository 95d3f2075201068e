/*
 * Names compile-time colours, each written as hex pairs of red, green and blue. MeshBuilder
 * multiplies such a colour with those a shape already has, so it tints them rather than replacing
 * them. Being inline constexpr, the values can be used in constant expressions and included from
 * many source files.
 */
#pragma once

#include "engine/core/color.h"

/// The game's one palette: bright, a little warm, and never pure black or white.
namespace driftline::palette {

// Screens
inline constexpr Color ink = Color::Hex(0x10151F);
inline constexpr Color panel = Color::Hex(0x1B2333);
inline constexpr Color panelLight = Color::Hex(0x2C3850);
inline constexpr Color text = Color::Hex(0xF5F7FA);
inline constexpr Color textMuted = Color::Hex(0x9DABC2);
inline constexpr Color accent = Color::Hex(0xFF6A2B);
inline constexpr Color coin = Color::Hex(0xFFC93C);

// Hues, for paint, signs and props as well as for screens
inline constexpr Color red = Color::Hex(0xE5383B);
inline constexpr Color orange = Color::Hex(0xFF8C32);
inline constexpr Color yellow = Color::Hex(0xFFD23F);
inline constexpr Color green = Color::Hex(0x3CC37A);
inline constexpr Color teal = Color::Hex(0x1FB8B0);
inline constexpr Color cyan = Color::Hex(0x45CFF5);
inline constexpr Color blue = Color::Hex(0x2F74E8);
inline constexpr Color purple = Color::Hex(0x8B5CF0);
inline constexpr Color pink = Color::Hex(0xF25CA2);
// Slightly below full in each channel (0xF2, 0xF1, 0xEC), so tinting with it dims a little.
// Color::white is the one that lets colours through unchanged, as Transformed needs.
inline constexpr Color white = Color::Hex(0xF2F1EC);

// The world
inline constexpr Color asphalt = Color::Hex(0x4B505B);
inline constexpr Color concrete = Color::Hex(0xBDBAB2);
inline constexpr Color pavement = Color::Hex(0xD3CDC0);
inline constexpr Color grass = Color::Hex(0x72B552);
inline constexpr Color leaves = Color::Hex(0x479A4E);
inline constexpr Color sand = Color::Hex(0xE6CF94);
inline constexpr Color water = Color::Hex(0x2E9CCB);
inline constexpr Color wood = Color::Hex(0x9B6B43);
inline constexpr Color brick = Color::Hex(0xC0674C);
inline constexpr Color steel = Color::Hex(0x8E98A6);
inline constexpr Color chrome = Color::Hex(0xD5DAE1);
inline constexpr Color rubber = Color::Hex(0x22242A);
// GlassMaterial puts its own alpha of 0.68 on this, so how far one sees through is set there and
// not here.
inline constexpr Color glass = Color::Hex(0x24384D);
inline constexpr Color lampLight = Color::Hex(0xFFE7B3);

}  // namespace driftline::palette
