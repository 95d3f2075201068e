/*
 * Gathers what one view has to draw: meshes as items, and sprites as quads in one shared mesh.
 * Begin empties the queue for a view, Add and AddSprite fill it, EndSprites turns the quads added
 * since its last call into an item, and Finish does the same for the flares. Finish must come
 * after the last EndSprites, or quads still open would be drawn with the flare material.
 */
#include "engine/render/draw_queue.h"

#include <utility>

namespace driftline {

namespace {

/// A flare is drawn this many metres nearer than its lamp, so that the lamp's own housing does not cut it.
constexpr float flareLift = 0.45f;

bool ThrowsShadow(const DrawItem& item) {
    return item.material->blending == Blending::Opaque && !item.material->isDecal && !IsFlat(item.bounds);
}

Color PaintFlare(Vec2 uv) {
    const Vec2 offset = uv * 2.0f - Vec2::one;
    // Falls to 0 at the circle that touches the texture's sides, so its corners stay empty.
    const float inside = Clamp01(1.0f - offset.Length());
    const float halo = 0.5f * std::pow(inside, 2.5f) + 0.8f * std::pow(inside, 9.0f);
    const float streak = 0.55f * inside * std::exp(-Square(offset.y * 22.0f));
    return Color::white.WithAlpha(halo + streak);
}

}  // namespace

void DrawQueue::Begin(const View& newView, Purpose newPurpose) {
    // Just the address is kept, so the view must outlive the use of this queue, Finish included.
    view = &newView;
    purpose = newPurpose;
    items.clear();
    flares.clear();
    sprites->vertices.clear();
    sprites->uvs.clear();
    sprites->colors.clear();
    sprites->indices.clear();
    sprites->MarkChanged();
    firstOpenTriangle = 0;
}

void DrawQueue::Add(const DrawItem& item) {
    if (item.triangleCount > 0 && (!IsForShadows() || ThrowsShadow(item))) {
        items.push_back(item);
    }
}

void DrawQueue::AddSprite(Vec3 middle, Vec3 halfAcross, Vec3 halfAlong, Color color) {
    const auto first = static_cast<std::uint32_t>(sprites->vertices.size());
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        sprites->vertices.push_back(middle + halfAcross * (2.0f * uv.x - 1.0f) +
                                    halfAlong * (2.0f * uv.y - 1.0f));
        sprites->uvs.push_back(uv);
        sprites->colors.push_back(color);
    }
    sprites->indices.insert(sprites->indices.end(),
                            {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawQueue::EndSprites(const Material& material, const Bounds& bounds) {
    // If one call ends at triangle 12 and the next at 20, the second item covers 8 triangles from
    // 12. The mark moves on even when Add drops the item, so its quads never slip into the next
    // one.
    const int first = std::exchange(firstOpenTriangle, sprites->TriangleCount());
    Add({.mesh = &sprites,
         .firstTriangle = first,
         .triangleCount = firstOpenTriangle - first,
         .material = &material,
         .bounds = bounds});
}

void DrawQueue::AddFlare(Vec3 position, float size, Color color, float strength) {
    if (strength > 0.01f && !IsForShadows()) {
        const float shown = std::min(strength, 1.0f);
        // A weak flare is smaller as well as fainter: strength 0.5 gives 0.7 of the size and an
        // alpha of 0.5.
        flares.push_back({position, size * Lerp(0.4f, 1.0f, shown), color.WithAlpha(shown)});
    }
}

void DrawQueue::Finish() {
    if (flares.empty()) {
        return;
    }
    if (!flareMaterial.texture) {
        flareMaterial.texture = std::make_shared<Texture>(Texture::Painted(96, 96, PaintFlare));
    }
    const Pose& eye = view->pose;
    for (const Flare& flare : flares) {
        const float half = flare.size * 0.5f;
        // The eye's own right and up span the quad, so it faces the viewer squarely.
        AddSprite(MoveToward(flare.position, eye.position, flareLift), eye.rotation * Vec3::right * half,
                  eye.rotation * Vec3::up * half, flare.color);
    }
    // Bounds at the eye put the flares in front of everything else that is see-through.
    EndSprites(flareMaterial, {eye.position});
}

}  // namespace driftline
