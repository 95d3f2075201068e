/*
 * Makes the flat ground, its painted markings and the ramp, with sizes taken from the shared
 * layout. Each slab is a thin plane to look at with a deep box beneath it to drive on. Markings
 * are gathered in a MeshBuilder and become one object in LayPaint; Paint and LayPaint also serve
 * the computer drivers' course.
 */
#include "content/cars/grounds.h"
#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/scenes/proving_ground/parts.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace driftline::proving_ground {
namespace {

constexpr float slabDepth = 2.0f;
// Just below the asphalt, since the lawn runs on under every other slab and would otherwise share
// their height.
constexpr float lawnHeight = -0.03f;
constexpr float lineWidth = 0.25f;
constexpr float horizon = 3000.0f;

Vec3 OnGround(Vec2 point, float height) {
    // A point's y on the plan becomes the world's z.
    return {point.x, height, point.y};
}

void AddSlab(std::string_view name, const Rect& area, float height, Ground ground, Color color) {
    SceneObject& slab = SceneObject::Create(name, {OnGround(area.Center(), height)});
    AddStaticMesh(slab, MeshBuilder().Add(shapes::Plane(area.size), color).Share(), GroundMaterial());
    const Vec3 size{area.size.x, slabDepth, area.size.y};
    // The box is lowered by half its depth so that its top lies level with the visible plane.
    AddBoxCollider(slab, size, Vec3::down * slabDepth / 2.0f).material = SurfaceOf(ground);
}

void PaintStraight(MeshBuilder& paint) {
    constexpr int dashPitch = 12;
    // 12 - 0.8 = 11.2. Using the same distance on both sides relies on the straight being centred
    // on x = 0.
    const float edge = straight.FarCorner().x - 0.8f;
    for (const float side : {-1.0f, 1.0f}) {
        Paint(paint, {side * edge, straight.Center().y}, {lineWidth, straight.size.y});
        for (int z = dashPitch; z < RoundToInt(straight.FarCorner().y); z += dashPitch) {
            // Dashes at a third of the edge distance, about 3.7 to either side, split the road
            // into three equal lanes. Each is 4 m long with 8 m between them.
            Paint(paint, {side * edge / 3.0f, static_cast<float>(z)}, {lineWidth, 4.0f});
        }
    }
}

void PaintStartLine(MeshBuilder& paint) {
    constexpr int squaresToEitherSide = 11;
    for (int row = 0; row < 2; ++row) {
        // Each row skips every other square, and the second starts one column later, which makes
        // the chequers. Together they fill x from -11 to 11.
        for (int column = row - squaresToEitherSide; column < squaresToEitherSide; column += 2) {
            Paint(paint, {static_cast<float>(column) + 0.5f, 5.0f + static_cast<float>(row)}, Vec2::one);
        }
    }
}

void PaintSkidPad(MeshBuilder& paint) {
    const Vec3 center = OnGround(skidPad.Center(), paintHeight);
    paint.Add(shapes::Disc(6.0f, 32), palette::accent, center);
    for (const float radius : {20.0f, 40.0f, 60.0f}) {
        // The third argument is the inner radius, which leaves a ring 0.5 wide. The largest ring
        // spans x from 27 to 147, within the pad.
        paint.Add(shapes::Disc(radius, 96, radius - 2.0f * lineWidth), palette::yellow, center);
    }
}

// Flat, so that a car may cross it anywhere.
void PaintKerb(MeshBuilder& paint, float x, float fromZ, float toZ) {
    constexpr float stone = 4.0f;
    // Only whole stones are laid, so a remainder shorter than 4 m at the far end stays bare.
    for (int i = 0; i < FloorToInt((toZ - fromZ) / stone); ++i) {
        const float z = fromZ + (static_cast<float>(i) + 0.5f) * stone;
        Paint(paint, {x, z}, {0.8f, stone}, i % 2 == 0 ? palette::red : palette::white);
    }
}

void AddMarkings() {
    MeshBuilder paint;
    PaintStraight(paint);
    PaintStartLine(paint);
    PaintSkidPad(paint);
    // The kerb begins where the yard ends, at z = 130, so the way between the yard and the
    // straight stays open. The other side does the same for the skid pad from z = 190.
    PaintKerb(paint, straight.corner.x + 0.2f, yard.FarCorner().y, straight.FarCorner().y);
    PaintKerb(paint, straight.FarCorner().x - 0.2f, skidPad.FarCorner().y, straight.FarCorner().y);
    LayPaint(paint);
}

}  // namespace

void Paint(MeshBuilder& paint, Vec2 center, Vec2 size, Color color) {
    paint.Add(shapes::Plane(size), color, OnGround(center, paintHeight));
}

SceneObject& LayPaint(const MeshBuilder& paint) {
    SceneObject& markings = SceneObject::Create("Markings");
    const auto material = std::make_shared<Material>(Material{.isDecal = true});
    AddMesh(markings, paint.Share(), material).castsShadows = false;
    // Given back so that a caller can raise paint that lies over other paint, as the brake zone
    // does.
    return markings;
}

void AddLevelGround() {
    const Vec2 plain{horizon, horizon};
    // The lawn is centred on the site but is 3000 m wide, so it goes far beyond the site's edges.
    AddSlab("Lawn", {site.Center() - plain / 2.0f, plain}, lawnHeight, Ground::Grass, palette::grass);
    AddSlab("Straight", straight, 0.0f, Ground::Asphalt, palette::asphalt);
    AddSlab("Skid Pad", skidPad, 0.0f, Ground::Asphalt, palette::asphalt * 1.12f);
    AddSlab("Yard", yard, 0.0f, Ground::Asphalt, palette::asphalt * 1.25f);
    AddSlab("Course Lot", courseLot, 0.0f, Ground::Asphalt, palette::asphalt * 1.12f);
    AddMarkings();
}

// Up, a level top, and down again on the far side.
void AddRamp() {
    constexpr float width = 12.0f;
    constexpr float run = 20.0f;
    constexpr float top = 8.0f;
    // 20 * tan(10°) is about 3.5 m. The angle is the fixed value, so a longer run makes a higher
    // ramp.
    const float rise = run * std::tan(rampDegrees * degreesToRadians);
    // A side view, starting at the foot and going toward -z. The ramp is 48 m long and covers z
    // from -16 to -64, which still lies on the straight.
    const std::vector<Vec2> profile{{0, 0}, {-run, rise}, {-run - top, rise}, {-2 * run - top, 0}};
    const Mesh solid = shapes::ExtrudeSideView(profile, width);
    MeshBuilder look;
    look.Add(solid, palette::concrete);
    // The edge strips are raised by 0.03 to show above the concrete.
    look.AddPair(shapes::ExtrudeSideView(profile, 0.5f), palette::yellow, {width / 2.0f, 0.03f, 0.0f});

    SceneObject& ramp = SceneObject::Create("Ramp", {{0.0f, 0.0f, rampFootZ}});
    AddStaticMesh(ramp, look.Share(), GroundMaterial());
    // The profile has no hollows, so a convex collider fits it exactly. It is made from the solid
    // alone, without the strips, and grips like asphalt although it looks like concrete.
    AddConvexCollider(ramp, std::make_shared<Mesh>(solid)).material = SurfaceOf(Ground::Asphalt);
    AddSign("RAMP 10°", {-9.5f, 0.0f, rampFootZ}, 180.0f);
}

}  // namespace driftline::proving_ground
