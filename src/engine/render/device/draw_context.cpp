/*
 * Settles what a quality level pays for and holds the drawing steps that the passes share.
 * SubmitDrawables fills the context's queue for the view begun on it, and Draw issues one queued
 * item. Draw and FillViewport count into the same statistics and leave culling state behind, so a
 * pass must set what it depends on.
 */
#include "engine/render/device/draw_context.h"

#include <algorithm>
#include <ranges>

#include "engine/platform/quality.h"
#include "engine/render/render_scene.h"

namespace driftline {

namespace {

/// A software rasteriser sets triangles up on this thread and fills them on others, but only once it is
/// flushed. Flushing now and then lets the two overlap.
constexpr int trianglesPerFlush = 6000;

}  // namespace

QualityProfile QualityProfile::Current() {
    static constexpr std::array<QualityProfile, QualitySettings::levelCount> levels{{
        {.lightsPerDraw = 3, .smallestDetail = 0.006f},
        {.shadowMapSize = 1024, .lightsPerDraw = 4, .clouds = true, .smallestDetail = 0.004f},
        {.shadowMapSize = 1536,
         .smoothsEdges = true,
         .lightsPerDraw = 5,
         .clouds = true,
         .blendsMipmaps = true,
         .smallestDetail = 0.002f},
    }};
    static_assert(
        std::ranges::all_of(
            std::views::iota(0, QualitySettings::levelCount),
            [](int level) {
                return QualitySettings::OffersShadows(level) == (levels[level].shadowMapSize > 0) &&
                       QualitySettings::OffersAntiAliasing(level) == levels[level].smoothsEdges;
            }),
        "the options show the shadow and smoothing switches by what QualitySettings says a level offers");
    QualityProfile profile = levels[Quality().Level()];
    // The player's switches can take away from a level but not add to it: at the lowest one the
    // size stays 0 even with shadows on.
    profile.shadowMapSize = Quality().shadows ? profile.shadowMapSize : 0;
    profile.smoothsEdges = profile.smoothsEdges && Quality().antiAliasing;
    return profile;
}

void DrawContext::SubmitDrawables(Vec3 eye) {
    const View& view = queue.CurrentView();
    // A long lens makes things larger, and an orthographic one does not shrink them at all.
    const float smallest = view.lens.orthographic ? 0.0f : quality.smallestDetail * view.lens.halfSize.y;
    for (Drawable& drawable : RenderScene::Current().drawables) {
        if (!view.layers.Contains(drawable.Object().Layer())) {
            continue;
        }
        const Bounds bounds = drawable.WorldBounds();
        // With a detail of 0.004 and a half height of 0.5, a thing 100 m off is dropped if its
        // extents are shorter than 0.2 m. The strict comparison keeps everything when `smallest`
        // is 0.
        const bool isTiny = bounds.extents.Length() < smallest * Distance(bounds.center, eye);
        if (!isTiny && view.Sees(bounds) &&
            IsInRange(bounds, eye, drawable.visibleFrom, drawable.visibleTo)) {
            drawable.Submit(queue);
        }
    }
}

void DrawContext::FillViewport() {
    // Draw leaves the front face as its last item needed it, so with culling on this triangle
    // could vanish.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

void DrawContext::Draw(const DrawItem& item) {
    SetCapability(GL_CULL_FACE, !item.material->doubleSided);
    glFrontFace(Mirrors(item.scale) ? GL_CCW : GL_CW);
    cache.MeshOf(item).Draw(item.firstTriangle, item.triangleCount, stats);
    trianglesSinceFlush += item.triangleCount;
    if (trianglesSinceFlush > trianglesPerFlush) {
        trianglesSinceFlush = 0;
        glFlush();
    }
}

void ClipTo(const std::optional<Rect>& pixels) {
    SetCapability(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) {
        constexpr float largestScreen = 16384.0f;
        // Clamped before rounding, so that an edge far off the screen still fits an int. Edges are
        // rounded rather than widths: 10.4 to 20.6 gives left 10 and width 11, and a neighbour
        // that starts at 20.6 begins at 21.
        const auto whole = [](float value) { return RoundToInt(Clamp(value, 0.0f, largestScreen)); };
        const int left = whole(pixels->corner.x);
        const int bottom = whole(pixels->corner.y);
        glScissor(left, bottom, std::max(whole(pixels->FarCorner().x) - left, 0),
                  std::max(whole(pixels->FarCorner().y) - bottom, 0));
    }
}

}  // namespace driftline
