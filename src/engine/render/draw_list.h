#pragma once

#include <optional>
#include <span>

#include "engine/core/event.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace driftline {

/// Takes a point to origin + x × xAxis + y × yAxis.
struct Affine2 {
    Vec2 origin{};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    constexpr Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
};

struct BoxStyle {
    Color color = Color::white;
    std::optional<Color> bottomColor{};  ///< Shades from `color` at the top to this.
    float cornerRadius = 0.0f;           ///< Capped at half the shorter side, which makes a pill or a disc.
    float outlineWidth = 0.0f;           ///< Above 0, only a rim of this width inside the edge is drawn.
    float softness = 0.0f;               ///< Blurs the edge over this width, for a shadow or a glow.
    TexturePtr texture{};
    Rect uv{{0, 0}, {1, 1}};
};

struct PolygonCorner {
    Vec2 position{};
    Vec2 uv{};
    Color color = Color::white;
};

/// Flat shapes for one frame, drawn in the order in which they are added. Their coordinates pass through the
/// transform to screen pixels, which count from the bottom left. It needs no graphics device.
class DrawList {
public:
    /// Holds for what is added from now on. Edges and text stay sharp at any scale.
    void SetTransform(const Affine2& toScreen) { transform = toScreen; }
    /// In screen pixels. It narrows the clip that is already there.
    void PushClip(const Rect& pixels);
    void PopClip();

    /// A rectangle with smooth edges.
    void AddBox(const Rect& rect, const BoxStyle& style);
    /// The part of that box within a sector about its middle. Degrees run clockwise from straight up, and a
    /// negative sweep runs the other way: a radial fill, or with an outline on a disc, an arc.
    void AddSector(const Rect& rect, const BoxStyle& style, float startDegrees, float sweepDegrees);
    /// A fan about the first corner, with hard edges.
    void AddPolygon(std::span<const PolygonCorner> corners, const TexturePtr& texture = {});
    void AddText(std::string_view text, const TextStyle& style, const Rect& box);
    /// For a layout that is kept between frames; the style must be the one that it was made with.
    void AddText(const TextLayout& layout, const TextStyle& style);
    void Clear();

    struct Vertex {
        Vec2 position{};
        Vec2 uv{};
        Pixel color{};
        Vec2 fromMiddle{};  ///< This and the rest describe a box, in pixels.
        Vec2 halfSize{1, 1};
        float cornerRadius = 0.0f;
        float outlineWidth = 0.0f;
        float edgeWidth = 1.0f;
    };

    /// The indices from `firstIndex` up to the next batch.
    struct Batch {
        int firstIndex = 0;
        TexturePtr texture;
        std::optional<Rect> clip;
    };

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    float PixelsPerUnit() const;
    /// Whether a glyph at that place lies wholly outside the clip.
    bool IsClippedAway(const Affine2& fromEms, float advanceEms) const;
    Vertex BoxVertex(const Rect& rect, const BoxStyle& style, Vec2 fromMiddle) const;
    void AddFan(std::span<const Vertex> fan, const TexturePtr& texture);

    Affine2 transform;
    std::vector<Rect> clips;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// Raised in each frame that is really drawn, after the cameras and before the overlay, with an empty list.
inline Event<DrawList&> onPaintInterface;

}  // namespace driftline
