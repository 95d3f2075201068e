/*
 * Converts between float colours and bytes, fills and paints pictures, and keeps the revision
 * numbers that tell which rows a copy of the picture lacks.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace driftline {

namespace {

// NaN fails the comparison and becomes 0. Rounding to the nearest step lets a byte survive the
// trip to float and back.
std::uint8_t ToByte(float channel) {
    return channel > 0.0f ? static_cast<std::uint8_t>(std::lrint(std::min(channel, 1.0f) * 255.0f)) : 0;
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Texture Texture::Filled(int width, int height, Color color) {
    return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, Pixel::From(color))};
}

Texture Texture::Painted(int width, int height, const std::function<Color(Vec2 uv)>& paint) {
    Texture texture = Filled(width, height, Color::clear);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture.Set(x, y, paint({(x + 0.5f) / width, (y + 0.5f) / height}));
        }
    }
    return texture;
}

Texture Texture::Target(int width, int height) {
    return {.width = width, .height = height, .mipmaps = false};
}

void Texture::MarkChanged() {
    ++revision;
    rowRevisions.clear();
}

void Texture::MarkRowsChanged(int firstRow, int rowCount) {
    // Only rows without a record take the old revision here. In a picture of four rows at revision
    // 3, changing the last two gives 3, 3, 4, 4.
    rowRevisions.resize(height, revision);
    std::fill_n(rowRevisions.begin() + firstRow, rowCount, ++revision);
}

}  // namespace driftline
