/*
 * Draws images as layers of styled boxes: shadow, face, outline and focus ring, in that order, so
 * each lies over the one before. The control that owns a face sets its highlight and focus ring,
 * which are only turned into colours here. Colours pass through the painter's fading on their way
 * to the draw list.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace driftline {
namespace {

constexpr float shadowAlpha = 0.4f;
constexpr float shadowDrop = 0.25f;  ///< Of the shadow's size.
constexpr float focusRingGap = 3.0f;
constexpr float focusRingWidth = 3.0f;
constexpr float hoverLightening = 0.16f;
constexpr float pressDarkening = 0.3f;
/// A translucent face is lightened when pressed too, as darkening it would not show.
constexpr float translucentBelow = 0.75f;

Rect Grown(const Rect& rect, float margin) {
    return {rect.corner - Vec2::one * margin, rect.size + Vec2::one * (2.0f * margin)};
}

// Leans the shape about its middle height, so it does not drift sideways. With a slant of 0.2 and
// the middle at 50, a point at height 100 moves right by 10 and one at 0 moves left by 10.
Affine2 Slanted(const Affine2& upright, float slant, float middleHeight) {
    return {.origin = upright.origin - upright.xAxis * (slant * middleHeight),
            .xAxis = upright.xAxis,
            .yAxis = upright.yAxis + upright.xAxis * slant};
}

}  // namespace

void Image::Paint(const Painter& painter, const Rect& area) {
    const Rect box = sprite && preserveAspect ? FittedToSprite(area) : area;
    painter.list.SetTransform(Slanted(painter.toScreen, slant, box.Center().y));
    if (shadowSize > 0.0f) {
        const Rect below{box.corner - Vec2{0.0f, shadowSize * shadowDrop}, box.size};
        // The shadow takes the face's own opacity as a factor, so a clear image casts none.
        const Color dark = painter.Faded(Color::black.WithAlpha(shadowAlpha * color.a));
        painter.list.AddBox(below, {.color = dark, .cornerRadius = cornerRadius, .softness = shadowSize});
    }
    PaintFace(painter, box);
    if (outlineWidth > 0.0f) {
        const Color rim = painter.Faded(outlineColor);
        painter.list.AddBox(box, {.color = rim, .cornerRadius = cornerRadius, .outlineWidth = outlineWidth});
    }
    // Easing approaches zero without quite reaching it, so a ring too faint to see is left out.
    if (focusRing > 0.01f) {
        const float reach = focusRingGap + focusRingWidth;
        // The corner radius grows by the same 6 units as the box, which keeps the ring parallel to
        // rounded corners.
        painter.list.AddBox(Grown(box, reach), {.color = painter.Faded(Color::white.WithAlpha(focusRing)),
                                                .cornerRadius = cornerRadius + reach,
                                                .outlineWidth = focusRingWidth});
    }
}

Rect Image::FittedToSprite(const Rect& area) const {
    // At least 1, as a sprite without a size would otherwise lead to a division by zero.
    const Vec2 natural{static_cast<float>(std::max(1, sprite->width)),
                       static_cast<float>(std::max(1, sprite->height))};
    // The smaller ratio fits both sides: a 200 by 100 sprite in a 100 by 100 area becomes 100 by
    // 50, centred.
    const Vec2 fitted = natural * std::min(area.size.x / natural.x, area.size.y / natural.y);
    return {area.Center() - fitted * 0.5f, fitted};
}

void Image::PaintFace(const Painter& painter, const Rect& area) const {
    const Color top = painter.Faded(FaceColor());
    if (top.a <= 0.0f || (fill != ImageFill::Whole && fillAmount <= 0.0f)) {
        return;
    }
    BoxStyle style{.color = top,
                   .bottomColor = top * shade,
                   .cornerRadius = cornerRadius,
                   .outlineWidth = bandWidth,
                   .texture = sprite};
    if (fill == ImageFill::Clockwise) {
        painter.list.AddSector(area, style, fillStart, fillSweep * fillAmount);
        return;
    }
    // The box and its part of the texture are cut by the same share, so a partial fill uncovers
    // the sprite instead of squeezing it.
    style.uv.size = {fill == ImageFill::LeftToRight ? fillAmount : 1.0f,
                     fill == ImageFill::BottomToTop ? fillAmount : 1.0f};
    painter.list.AddBox({area.corner, Scaled(area.size, style.uv.size)}, style);
}

Color Image::FaceColor() const {
    if (highlight < 0.0f && color.a >= translucentBelow) {
        return color * (1.0f + highlight * pressDarkening);
    }
    // A translucent face reacts to a press by lightening more than for a hover: a full press gives
    // a light of 0.4, a full hover 0.16.
    const float strength = highlight < 0.0f ? -2.5f * highlight : highlight;
    const float light = strength * hoverLightening;
    // White is laid over the face, so that a clear one lights up as well.
    const float alpha = light + color.a * (1.0f - light);
    // Dividing by the resulting alpha gives white its share of the mix. A clear face under full
    // hover becomes white at alpha 0.16; an unlit clear face has alpha 0 and skips the division.
    return alpha > 0.0f ? Lerp(color, Color::white, light / alpha).WithAlpha(alpha) : color;
}

void EdgeFade::Paint(const Painter& painter, const Rect& area) {
    const Vec2 outward = SharesOf(edge) - SharesOf(Anchor::Centre);
    const auto corner = [&](Anchor anchor) {
        const Vec2 shares = SharesOf(anchor);
        // A corner counts as on the edge when it lies on that side of the centre. For Bottom,
        // outward is (0, -0.5), so both bottom corners give 0.25 and both top ones -0.25. For a
        // corner anchor only that one corner is coloured.
        const bool onEdge = Dot(shares - SharesOf(Anchor::Centre), outward) > 0.0f;
        return PolygonCorner{.position = area.corner + Scaled(area.size, shares),
                             .color = onEdge ? painter.Faded(color) : color.WithAlpha(0.0f)};
    };
    // The corners go round the outline, as the enum's row order would make the polygon cross
    // itself.
    const std::array corners{corner(Anchor::BottomLeft), corner(Anchor::TopLeft), corner(Anchor::TopRight),
                             corner(Anchor::BottomRight)};
    painter.list.AddPolygon(corners);
}

void RawImage::Paint(const Painter& painter, const Rect& area) {
    // Without a texture nothing is drawn, whereas an Image without a sprite still draws a plain
    // shape.
    if (texture) {
        painter.list.AddBox(area, {.color = painter.Faded(color), .texture = texture, .uv = uvRect});
    }
}

}  // namespace driftline
