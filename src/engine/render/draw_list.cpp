/*
 * Turns boxes, sectors, polygons and text into vertices, indices and batches in screen pixels.
 * Each shape becomes one or more fans of corners, which AddFan appends, opening a batch where the
 * texture or the clip changes. The transform and the clip in force when a shape is added are
 * worked into it, so setting them later does not touch what is already there. A box carries its
 * size, rim and edge width in its vertices, so boxes of different styles can share a batch.
 */
#include "engine/render/draw_list.h"

#include <array>

#include "engine/core/per_run.h"
#include "engine/render/glyph_atlas.h"

namespace driftline {

namespace {

// The corners run round the square, as AddFan needs to make two triangles that do not cross.
constexpr std::array<Vec2, 4> quadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.corner.x, b.corner.x), std::max(a.corner.y, b.corner.y)};
    const Vec2 high{std::min(a.FarCorner().x, b.FarCorner().x), std::min(a.FarCorner().y, b.FarCorner().y)};
    // Rectangles that do not meet give a size of 0, never a negative one.
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

// Also keeps empty boxes away from BoxVertex, which divides by the size. The negation makes a size
// that is not a number count as empty.
bool ShowsNothing(const Rect& rect, const BoxStyle& style) {
    const float alpha = std::max(style.color.a, style.bottomColor.value_or(style.color).a);
    return !(rect.size.x > 0.0f && rect.size.y > 0.0f && alpha > 0.0f);
}

/// Half the size of the quad that holds the box together with its faded edge.
Vec2 Reach(const Rect& rect, const BoxStyle& style, float pixelsPerUnit) {
    // At 2 pixels per unit and without softness this adds 0.25 units, half a pixel, on each side.
    return rect.size * 0.5f + Vec2::one * (std::max(style.softness, 1.0f / pixelsPerUnit) * 0.5f);
}

/// Large text shares a few sizes, so that a label which grows does not fill the atlas.
int GlyphPixels(float wanted) {
    constexpr int exactUpTo = 40;
    constexpr int step = 8;
    const int pixels = std::max(RoundToInt(std::min(wanted, static_cast<float>(GlyphAtlas::largestSize))), 1);
    // 40 stays 40, while 41 to 48 all become 48.
    return pixels <= exactUpTo ? pixels : (pixels + step - 1) / step * step;
}

}  // namespace

void DrawList::PushClip(const Rect& pixels) {
    // The overlap is stored, not the given rectangle, so the last entry alone is the whole clip
    // and popping it restores the one before.
    clips.push_back(clips.empty() ? pixels : Overlap(clips.back(), pixels));
}

void DrawList::PopClip() {
    if (!clips.empty()) {
        clips.pop_back();
    }
}

void DrawList::AddBox(const Rect& rect, const BoxStyle& style) {
    if (ShowsNothing(rect, style) || !(PixelsPerUnit() > 0.0f)) {
        return;
    }
    const Vec2 reach = Reach(rect, style, PixelsPerUnit());
    std::array<Vertex, 4> quad;
    for (int i = 0; i < Count(quad); ++i) {
        quad[i] = BoxVertex(rect, style, Scaled(quadCorners[i] * 2.0f - Vec2::one, reach));
    }
    AddFan(quad, style.texture);
}

void DrawList::AddSector(const Rect& rect, const BoxStyle& style, float startDegrees, float sweepDegrees) {
    if (ShowsNothing(rect, style) || !(PixelsPerUnit() > 0.0f) || sweepDegrees == 0.0f) {
        return;
    }
    const Vec2 reach = Reach(rect, style, PixelsPerUnit());
    const auto onRim = [&](float degrees) {
        // Sine for x and cosine for y make the angle run clockwise from straight up. Dividing by
        // the larger part moves the point from a circle out to a square: at 45 degrees, (0.71,
        // 0.71) becomes (1, 1). The square is then stretched to the box, so the box's corners lie
        // at 45, 135 and so on, whatever its shape.
        const Vec2 way{std::sin(degrees * degreesToRadians), std::cos(degrees * degreesToRadians)};
        return BoxVertex(rect, style, Scaled(way / std::max(std::abs(way.x), std::abs(way.y)), reach));
    };
    const float sweep = Clamp(sweepDegrees, -360.0f, 360.0f);
    // A negative sweep is turned into a positive one from its other end. Start 90 with sweep -120
    // gives from 330 to 450, so `to` may pass 360 and the corner at 405 is still found below.
    const float from = Repeat(startDegrees + std::min(sweep, 0.0f), 360.0f);
    const float to = from + std::abs(sweep);
    std::vector<Vertex> fan{BoxVertex(rect, style, Vec2::zero), onRim(from)};
    for (float corner = 45.0f; corner < to; corner += 90.0f) {
        // The corners strictly inside the sweep are added, or the fan would cut straight across
        // them. One that coincides with an end is already there.
        if (corner > from) {
            fan.push_back(onRim(corner));
        }
    }
    fan.push_back(onRim(to));
    AddFan(fan, style.texture);
}

void DrawList::AddPolygon(std::span<const PolygonCorner> corners, const TexturePtr& texture) {
    std::vector<Vertex> fan;
    fan.reserve(corners.size());
    for (const PolygonCorner& corner : corners) {
        // The box fields keep their defaults, the same at each corner, so no edge is described
        // across the shape. Fewer than three corners yield no triangles.
        fan.push_back({transform.Apply(corner.position), corner.uv, Pixel::From(corner.color)});
    }
    AddFan(fan, texture);
}

void DrawList::AddText(std::string_view text, const TextStyle& style, const Rect& box) {
    AddText(LayOutText(text, style, box), style);
}

void DrawList::AddText(const TextLayout& layout, const TextStyle& style) {
    const float wantedPixels = style.size * PixelsPerUnit();
    if (!(wantedPixels >= 1.0f) || style.color.a <= 0.0f) {
        return;
    }
    const int pixels = GlyphPixels(wantedPixels);
    // Upright text near its glyphs' size is drawn texel for pixel, from a baseline on a whole pixel.
    const bool crisp =
        transform.xAxis.y == 0.0f && std::abs(static_cast<float>(pixels) - wantedPixels) <= 0.5f;
    // Crisp text takes the em of its whole-pixel glyphs: a wanted 10.4 pixels is drawn at 10. A
    // wanted 45 uses glyphs of 48, which is too far off, and these are scaled to the true size.
    const float em = crisp ? static_cast<float>(pixels) / PixelsPerUnit() : style.size;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Takes glyph coordinates, in ems from the pen, straight to screen pixels.
        Affine2 fromEms{transform.Apply(glyph.pen), transform.xAxis * em, transform.yAxis * em};
        if (crisp) {
            fromEms.origin.y = std::round(fromEms.origin.y);
        }
        // A list of thousands of rows would fill the atlas with glyphs that its clip hides.
        if (IsClippedAway(fromEms, glyph.advance / em)) {
            continue;
        }
        const GlyphSprite& sprite = PerRun<GlyphAtlas>().Find(style.face, glyph.character, pixels);
        if (!sprite.page) {
            continue;
        }
        std::array<Vertex, 4> quad;
        for (int i = 0; i < Count(quad); ++i) {
            quad[i] = {fromEms.Apply(sprite.box.corner + Scaled(sprite.box.size, quadCorners[i])),
                       sprite.uv.corner + Scaled(sprite.uv.size, quadCorners[i]), Pixel::From(style.color)};
        }
        AddFan(quad, sprite.page);
    }
}

void DrawList::Clear() {
    transform = {};
    clips.clear();
    vertices.clear();
    indices.clear();
    batches.clear();
}

float DrawList::PixelsPerUnit() const {
    // The longer axis counts. A collapsed transform gives 0, which the callers test for before
    // dividing by it.
    return std::max(transform.xAxis.Length(), transform.yAxis.Length());
}

bool DrawList::IsClippedAway(const Affine2& fromEms, float advanceEms) const {
    if (clips.empty()) {
        return false;
    }
    // An em round the glyph's own square, for the marks and tails that reach beyond it.
    constexpr float reach = 1.0f;
    float left = infinity;
    float right = -infinity;
    float bottom = infinity;
    float top = -infinity;
    // All four corners are needed, because the transform may turn the glyph.
    for (const Vec2 corner : {Vec2{-reach, -reach}, Vec2{-reach, 1.0f + reach},
                              Vec2{advanceEms + reach, -reach}, Vec2{advanceEms + reach, 1.0f + reach}}) {
        const Vec2 point = fromEms.Apply(corner);
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    const Rect& clip = clips.back();
    return right < clip.corner.x || left > clip.FarCorner().x || top < clip.corner.y ||
           bottom > clip.FarCorner().y;
}

// Makes one corner, with its box measures in pixels along the box's own axes, so a turned box
// keeps the same measures. `share` runs from 0 to 1 across the box and a little beyond in the
// faded edge: 5.5 units from the middle of a box 10 wide gives 1.05.
DrawList::Vertex DrawList::BoxVertex(const Rect& rect, const BoxStyle& style, Vec2 fromMiddle) const {
    const Vec2 scale{transform.xAxis.Length(), transform.yAxis.Length()};
    const Vec2 share{0.5f + fromMiddle.x / rect.size.x, 0.5f + fromMiddle.y / rect.size.y};
    const Vec2 halfSize = Scaled(rect.size * 0.5f, scale);
    return {
        .position = transform.Apply(rect.Center() + fromMiddle),
        .uv = style.uv.corner + Scaled(style.uv.size, share),
        .color = Pixel::From(Lerp(style.bottomColor.value_or(style.color), style.color, share.y)),
        .fromMiddle = Scaled(fromMiddle, scale),
        .halfSize = halfSize,
        .cornerRadius = std::min({style.cornerRadius * PixelsPerUnit(), halfSize.x, halfSize.y}),
        .outlineWidth = style.outlineWidth * PixelsPerUnit(),
        .edgeWidth = std::max(style.softness * PixelsPerUnit(), 1.0f),
    };
}

void DrawList::AddFan(std::span<const Vertex> fan, const TexturePtr& texture) {
    const std::optional<Rect> clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    // Only the last batch is compared. Joining an earlier one would change the order in which
    // shapes are drawn.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({Count(indices), texture, clip});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), fan.begin(), fan.end());
    for (std::uint32_t i = 2; i < fan.size(); ++i) {
        // Indices count from the start of the whole list: four corners added after 8 vertices give
        // 8, 9, 10 and 8, 10, 11.
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace driftline
