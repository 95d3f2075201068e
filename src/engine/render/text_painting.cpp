/*
 * Writes text into a texture's pixels on the CPU: it lays the text out, rasterises each glyph and
 * blends it over what is there. Everything is drawn before the texture is marked as changed, so
 * one call counts as one edit.
 */
#include "engine/render/text_painting.h"

#include "engine/render/typeface.h"

namespace driftline {

namespace {

// Blends colours with straight alpha. Half-opaque ink on a clear pixel gives a ratio of 1, so the
// ink keeps its colour and takes no tint from the invisible paper.
Color Over(Color ink, Color paper) {
    const float alpha = ink.a + paper.a * (1.0f - ink.a);
    return alpha > 0.0f ? Lerp(paper, ink, ink.a / alpha).WithAlpha(alpha) : paper;
}

void Stamp(Texture& picture, const GlyphImage& glyph, Vec2 pen, Color color) {
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const int x = RoundToInt(pen.x) + glyph.left + column;
            // Glyph rows run downward from `top`, which is measured up from the baseline, while
            // picture rows run upward.
            const int y = RoundToInt(pen.y) + glyph.top - 1 - row;
            const float coverage = glyph.coverage[row * glyph.width + column] / 255.0f;
            if (x >= 0 && y >= 0 && x < picture.width && y < picture.height) {
                picture.Set(x, y, Over(color.WithAlpha(color.a * coverage), picture.At(x, y)));
            }
        }
    }
}

}  // namespace

void PaintText(Texture& picture, std::string_view text, const TextStyle& style, const Rect& box) {
    Typeface& typeface = Typeface::Of(style.face);
    // Painted once, the picture would keep the box of a character that waited for its font.
    for (const PlacedGlyph& glyph : LayOutText(text, style, box).glyphs) {
        typeface.LookUpNow(glyph.character);
    }
    // The text is laid out afresh, because a character found just now may have another width than
    // its placeholder.
    for (const PlacedGlyph& glyph : LayOutText(text, style, box).glyphs) {
        Stamp(picture, typeface.Rasterise(glyph.character, RoundToInt(style.size)), glyph.pen, style.color);
    }
    picture.MarkChanged();
}

}  // namespace driftline
