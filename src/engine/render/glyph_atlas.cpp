/*
 * Draws each glyph the first time it is asked for and packs it into a texture page. On a miss,
 * Find has Pack place the image: MakeRoom finds the spot, the coverage is written as alpha, and
 * the shelf moves along. Glyphs stand side by side on shelves as tall as their tallest glyph. A
 * full page is followed by a new one, and needing a fifth drops every remembered sprite.
 */
#include "engine/render/glyph_atlas.h"

#include "engine/render/typeface.h"

namespace driftline {

namespace {

constexpr int pageSize = 768;
constexpr int mostPages = 4;
/// Beyond every character: where the box that stands for any of them is kept.
constexpr char32_t boxKey = 0x110000;

// The character fills the low 32 bits, the size the next 16 and the face the rest, so keys stay
// distinct only for sizes below 65536.
std::uint64_t KeyOf(FontFace face, char32_t character, int pixelSize) {
    return static_cast<std::uint64_t>(face) << 48U | static_cast<std::uint64_t>(pixelSize) << 32U | character;
}

}  // namespace

const GlyphSprite& GlyphAtlas::Find(FontFace face, char32_t character, int pixelSize) {
    const std::uint64_t key = KeyOf(face, character, pixelSize);
    if (const auto found = sprites.find(key); found != sprites.end()) {
        return found->second;
    }
    // Every box is the same, so names of thousands of characters that no font has fill no page; and a
    // character that waits for its font must not be remembered as a box.
    Typeface& typeface = Typeface::Of(face);
    if (typeface.ShowsAsBox(character)) {
        return BoxOf(face, pixelSize);
    }
    // Packing may clear the map, so the sprite is finished before its entry is made. An empty
    // sprite is remembered as well.
    GlyphSprite sprite = Pack(typeface.Rasterise(character, pixelSize), pixelSize);
    return sprites[key] = std::move(sprite);
}

const GlyphSprite& GlyphAtlas::BoxOf(FontFace face, int pixelSize) {
    const std::uint64_t key = KeyOf(face, boxKey, pixelSize);
    if (const auto found = sprites.find(key); found != sprites.end()) {
        return found->second;
    }
    GlyphSprite sprite = Pack(Typeface::Box(pixelSize), pixelSize);
    return sprites[key] = std::move(sprite);
}

GlyphSprite GlyphAtlas::Pack(const GlyphImage& image, int pixelSize) {
    const int margin = mipmaps ? 4 : 1;
    const int width = image.width + 2 * margin;
    const int height = image.height + 2 * margin;
    if (image.coverage.empty() || std::max(width, height) > pageSize) {
        return {};
    }
    MakeRoom(width, height);
    for (int row = 0; row < image.height; ++row) {
        // Rows are laid in reverse: in an image 10 high, row 0 goes to shelfY + margin + 9.
        Pixel* pixels =
            &page->pixels[(shelfY + margin + image.height - 1 - row) * pageSize + shelfX + margin];
        for (int column = 0; column < image.width; ++column) {
            pixels[column].a = image.coverage[row * image.width + column];
        }
    }
    page->MarkRowsChanged(shelfY, height);

    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    const auto em = static_cast<float>(pixelSize);
    const Rect uv{point(shelfX, shelfY) / pageSize, point(width, height) / pageSize};
    shelfX += width;
    // Both rectangles take in the margin, so the texture keeps its scale on the quad.
    return {page,
            uv,
            {point(image.left - margin, image.top - image.height - margin) / em, point(width, height) / em}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (shelfX + width > pageSize) {
        shelfY += shelfHeight;
        shelfX = shelfHeight = 0;
    }
    if (!page || shelfY + height > pageSize) {
        if (++pageCount > mostPages) {
            // Ends every reference that Find gave out, and lets go of the pages these sprites
            // held.
            sprites.clear();
            pageCount = 1;
        }
        page = std::make_shared<Texture>(Texture::Filled(pageSize, pageSize, Color::white.WithAlpha(0.0f)));
        page->mipmaps = mipmaps;
        shelfX = shelfY = shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, height);
}

}  // namespace driftline
