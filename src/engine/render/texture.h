#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace driftline {

/// A colour in four bytes: sRGB with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture. Row 0 is the bottom one, and uv (0, 0) is the bottom left corner.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< Empty in a camera's target.
    bool repeats = false;       ///< Outside 0..1; otherwise the edge is held.
    bool mipmaps = true;
    std::uint32_t revision = 0;
    /// The revision at which each row last changed; empty when all changed at once.
    std::vector<std::uint32_t> rowRevisions{};

    static Texture Filled(int width, int height, Color color);
    /// Asks `paint` for the colour at the middle of every pixel.
    static Texture Painted(int width, int height, const std::function<Color(Vec2 uv)>& paint);
    /// For a camera to draw into.
    static Texture Target(int width, int height);

    Color At(int x, int y) const { return pixels[y * width + x].ToColor(); }
    void Set(int x, int y, Color color) { pixels[y * width + x] = Pixel::From(color); }
    /// Call it after an edit, so that the graphics device takes a new copy.
    void MarkChanged();
    /// The same for an edit within those rows: the device copies no others.
    void MarkRowsChanged(int firstRow, int rowCount);
};

using TexturePtr = std::shared_ptr<Texture>;

/// False when the file cannot be written.
[[nodiscard]] bool SavePng(const Texture& picture, const std::string& path);

}  // namespace driftline
