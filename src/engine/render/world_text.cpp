/*
 * Lays text out as textured quads in the object's plane and queues them for drawing. WorldBounds
 * and Submit both go through RebuildIfChanged, which keeps the meshes until the wording, style or
 * count of font lookups changes. Glyphs are grouped into pieces by atlas page, as a piece's
 * material holds one texture.
 */
#include "engine/render/world_text.h"

#include "engine/core/per_run.h"
#include "engine/render/draw_queue.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/typeface.h"

namespace driftline {

namespace {

constexpr int glyphPixels = 56;

struct WorldGlyphs : GlyphAtlas {
    WorldGlyphs() : GlyphAtlas(true) {}
};

void AddGlyph(Mesh& mesh, const GlyphSprite& sprite, Vec2 pen, float em) {
    // Taken before the corners are added, so the indices point at this glyph's own four: the
    // second glyph in a mesh gets 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        // The sprite's box is in ems and is scaled here, while the pen is already in metres.
        const Vec2 place = pen + (sprite.box.corner + Scaled(sprite.box.size, corner)) * em;
        mesh.vertices.push_back({place.x, place.y, 0.0f});
        mesh.uvs.push_back(sprite.uv.corner + Scaled(sprite.uv.size, corner));
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

Bounds WorldText::WorldBounds() const {
    RebuildIfChanged();
    Bounds local = localBounds;
    if (facesCamera) {
        // The text may be turned any way about the object's origin, so the box must hold its
        // farthest corner at every angle: centre (1, 0, 0) with extents (2, 4, 0) gives a half
        // size of 5.
        local = {Vec3::zero, Vec3::one * (Abs(local.center) + local.extents).Length()};
    }
    return local.Transformed(Object().WorldPose(), Object().WorldScale());
}

void WorldText::Submit(DrawQueue& queue) {
    // Must come before the loop, because it may rebuild the pieces. The queue is given pointers
    // into them, which the next rebuild invalidates.
    const Bounds bounds = WorldBounds();
    const Quat rotation = facesCamera ? queue.CurrentView().pose.rotation : Object().Rotation();
    for (Piece& piece : pieces) {
        // Set at each submission, so a change of colour needs no rebuild.
        piece.material.color = color;
        queue.Add({.mesh = &piece.mesh,
                   .triangleCount = piece.mesh->TriangleCount(),
                   .material = &piece.material,
                   .pose = {Object().Position(), rotation},
                   .scale = Object().WorldScale(),
                   .bounds = bounds});
    }
}

void WorldText::CopyVisualTo(SceneObject& copy) const {
    // The cached meshes are not copied; the twin builds its own when first asked for its bounds or
    // submitted.
    copy.Add<WorldText>([this](WorldText& twin) {
        twin.text = text;
        twin.fontSize = fontSize;
        twin.face = face;
        twin.color = color;
        twin.align = align;
        twin.verticalAlign = verticalAlign;
        twin.facesCamera = facesCamera;
        twin.SetEnabled(IsEnabled());
    });
}

void WorldText::RebuildIfChanged() const {
    // The lookup count is read before the layout. If laying out looks up more characters, the
    // stored count is already behind and the next call rebuilds.
    Wording wanted{text, fontSize, face, align, verticalAlign, Typeface::LookupCount()};
    if (wanted == built) {
        return;
    }
    built = std::move(wanted);
    pieces.clear();
    const TextStyle style{
        .size = fontSize * metresPerUnit, .face = face, .align = align, .verticalAlign = verticalAlign};
    for (const PlacedGlyph& glyph : LayOutText(text, style, {}).glyphs) {
        const GlyphSprite& sprite = PerRun<WorldGlyphs>().Find(face, glyph.character, glyphPixels);
        if (!sprite.page) {
            continue;
        }
        // Only the last piece is compared, so glyphs on pages A, B, A make three pieces.
        if (pieces.empty() || pieces.back().material.texture != sprite.page) {
            const Material ink{
                .shading = Shading::Unlit, .blending = Blending::Alpha, .texture = sprite.page};
            pieces.push_back({std::make_shared<Mesh>(), ink});
        }
        AddGlyph(*pieces.back().mesh, sprite, glyph.pen, style.size);
    }
    localBounds = {};
    for (const Piece& piece : pieces) {
        localBounds.Include(Bounds::Around(piece.mesh->vertices));
    }
}

}  // namespace driftline
