/*
 * Lays out the bike park from the constants below: flat grounds stacked a few centimetres apart,
 * painted lines, ramps from a table, then signs, fence, trees and hills. Each ridable surface
 * carries a tag from bike_grounds, by which the bike tells them apart. The constants that place
 * the grounds also keep the trees off them, so moving a ground moves its clearing too.
 */
#include "content/bikes/bike_park_grounds.h"

#include "content/bikes/park_bike.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/places/outdoors.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace driftline {
namespace {

// A Rect holds a corner and a size on the ground plane, with z as its y. The site thus spans x
// from -170 to 170 and z from -70 to 370.
constexpr Rect site{{-170, -70}, {340, 440}};
constexpr Rect runway{{-16, -20}, {32, 330}};
constexpr Vec3 ringCenter{70.0f, 0.0f, 70.0f};
constexpr float ringRadius = 56.0f;
constexpr float ringWidth = 16.0f;
constexpr Vec3 sandCenter{-60.0f, 0.0f, 75.0f};
constexpr float sandRadius = 40.0f;

// Each ground lies a little above the one that it overlaps.
constexpr float lawnHeight = -0.04f;
constexpr float sideGroundHeight = -0.02f;
constexpr float paintHeight = 0.012f;

// The foot is the middle of the ramp's low edge. From there the ramp rises to size.y over a run of
// size.z, toward +z unless the heading turns it.
struct Jump {
    Vec3 foot;
    Vec3 size;
    Color color;
    float heading = 0.0f;
};

// The two wooden ramps in the sand face each other: one rises from z 62 to its lip at 71, the
// other, turned by 180 degrees, from 96 to its lip at 87, which leaves a gap of 16 m.
constexpr Jump jumps[] = {
    {{-10, 0, 45}, {6, 0.7f, 7}, palette::teal},           {{10, 0, 70}, {6, 1.1f, 9}, palette::yellow},
    {{-10, 0, 105}, {6, 1.4f, 10}, palette::purple},       {{0, 0, 150}, {10, 1.8f, 14}, palette::accent},
    {{-10, 0, 250}, {6, 1.4f, 10}, palette::pink, 180.0f}, {{-60, 0, 62}, {9, 1.3f, 9}, palette::wood},
    {{-60, 0, 96}, {9, 1.3f, 9}, palette::wood, 180.0f},
};

// The drawn mesh is also the collider, so the open middle of the ring road leaves the lawn's
// collider to ride on.
void AddGround(std::string_view tag, Vec3 center, const Mesh& shape, Color color) {
    SceneObject& ground = SceneObject::Create("Ground", {center});
    ground.SetTag(tag);
    const MeshPtr mesh = MeshBuilder().Add(shape, color).Share();
    AddStaticMesh(ground, mesh, GroundMaterial()).castsShadows = false;
    AddMeshCollider(ground, mesh);
}

void AddLawn() {
    constexpr Vec2 horizon{2400.0f, 2400.0f};
    SceneObject& lawn = SceneObject::Create("Lawn", {{site.Center().x, lawnHeight, site.Center().y}});
    lawn.SetTag(bike_grounds::grass);
    AddStaticMesh(lawn, MeshBuilder().Add(shapes::Plane(horizon), palette::grass).Share(), GroundMaterial());
    // Shifted down by half its thickness of 2, so that its top is level with the drawn lawn. It
    // covers just the site, while the drawn plane runs on toward the horizon.
    AddBoxCollider(lawn, {site.size.x, 2.0f, site.size.y}, Vec3::down);
}

void PaintMarkings() {
    constexpr int dashPitch = 10;
    MeshBuilder paint;
    paint.AddPair(shapes::Plane({0.3f, runway.size.y}), palette::white, {15.2f, 0.0f, runway.Center().y});
    for (int z = dashPitch; z < RoundToInt(runway.FarCorner().y); z += dashPitch) {
        paint.AddPair(shapes::Plane({0.2f, 3.5f}), palette::white, {5.0f, 0.0f, static_cast<float>(z)});
    }
    paint.Add(shapes::Plane({30.0f, 0.8f}), palette::accent, {0.0f, 0.0f, 4.0f});
    const float middle = ringRadius - ringWidth / 2.0f;
    // The road covers radii 40 to 56, so its middle is at 48 and the line runs from 47.85 to
    // 48.15.
    paint.Add(shapes::Disc(middle + 0.15f, 64, middle - 0.15f), palette::yellow, ringCenter);
    AddStaticMesh(SceneObject::Create("Markings", {Vec3::up * paintHeight}), paint.Share(), MatteMaterial())
        .castsShadows = false;
}

void AddJump(const Jump& jump) {
    const Vec3 size = jump.size;
    // Set at the height of the side grounds, so that no gap shows under a ramp on the sand; on the
    // runway its foot lies 2 cm below the asphalt.
    SceneObject& ramp =
        SceneObject::Create("Ramp", {jump.foot + Vec3::up * sideGroundHeight, Quat::Yaw(jump.heading)});
    ramp.SetTag(bike_grounds::street);
    MeshBuilder shape;
    shape.Add(shapes::Wedge(size), jump.color, Vec3{0.0f, size.y, size.z} / 2.0f);
    // Taken while the shape is still the bare wedge. A convex collider around the poles and flags
    // added below would turn the ramp into a tall block.
    AddConvexCollider(ramp, shape.Share());

    const auto onSlope = [size](float x, float share) { return Vec3{x, size.y * share, size.z * share}; };
    for (const float share : {0.2f, 0.45f, 0.7f}) {
        // Each pair of beams meets in the middle, higher up than it starts, and so forms an arrow
        // up the slope. On a ramp 10 m long the first one runs from 2 m to 3.8 m.
        shape.AddPair(
            shapes::Beam(onSlope(0.3f * size.x, share), onSlope(0.0f, share + 0.18f), {0.45f, 0.04f}),
            palette::white);
    }
    const Vec3 lip = onSlope(size.x / 2.0f, 1.0f);
    shape.AddPair(shapes::Rod(lip, lip + Vec3::up * 2.6f, 0.05f), palette::white);
    shape.AddPair(shapes::Box({0.9f, 0.6f, 0.03f}), jump.color, lip + Vec3{0.5f, 2.25f, 0.0f});
    AddStaticMesh(ramp, shape.Share(), MatteMaterial());
}

// With the verge, trees stay more than 30 m from the runway's middle line, 70 m from the ring's
// centre and 54 m from the sand's. The runway test ignores z, so that strip stays clear over the
// whole length of the site.
bool IsFreeForTrees(Vec2 point) {
    constexpr float verge = 14.0f;
    const Vec3 place{point.x, 0.0f, point.y};
    return std::abs(point.x) > runway.size.x / 2.0f + verge &&
           Distance(place, ringCenter) > ringRadius + verge &&
           Distance(place, sandCenter) > sandRadius + verge;
}

}  // namespace

void AddBikeParkGrounds() {
    AddLawn();
    AddGround(bike_grounds::street, Vec3::forward * runway.Center().y, shapes::Plane(runway.size),
              palette::asphalt);
    AddGround(bike_grounds::street, ringCenter.WithY(sideGroundHeight),
              shapes::Disc(ringRadius, 64, ringRadius - ringWidth), palette::asphalt);
    AddGround(bike_grounds::sand, sandCenter.WithY(sideGroundHeight), shapes::Disc(sandRadius, 32),
              palette::sand);
    PaintMarkings();
    std::ranges::for_each(jumps, AddJump);
    AddSign("< SAND PIT", {-19.0f, 0.0f, 28.0f});
    AddSign("RING ROAD >", {19.5f, 0.0f, 28.0f});

    // A fixed seed, so that the scenery comes out the same on each run.
    RandomSource random(10);
    AddFenceAround(site);
    AddGroves(site, 60, IsFreeForTrees, random);
    AddHills(site.Center(), site.size / 2.0f + Vec2{220.0f, 230.0f}, random);
}

}  // namespace driftline
