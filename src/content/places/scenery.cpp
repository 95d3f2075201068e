/*
 * Hangs static meshes and unseen colliders below one root object, and offers helpers that draw
 * flat shapes and slabs into a MeshBuilder. A caller fills a builder with AddLevel, AddLine or
 * AddSlab, then hands it to the Scenery, which shares the mesh and gives it a material. Solids are
 * placed by their foot, so their colliders are lifted by half their height.
 */
#include "content/places/scenery.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"

namespace driftline {

namespace {

constexpr float groundThickness = 4.0f;
constexpr float fenceHeight = 40.0f;
constexpr float fenceThickness = 6.0f;
// Keeps paint from lying in the same plane as the ground, where the two would flicker.
constexpr float paintLift = 0.006f;

MeshRenderer& AddStatic(SceneObject& root, const MeshPtr& mesh, const MaterialPtr& material,
                        const Pose& pose) {
    return AddStaticMesh(root.AddChild("Scenery", pose.position, pose.rotation), mesh, material);
}

/// A box's corners would stand out beyond a round wall, where nothing is seen. The capsule's lower cap lies
/// under the ground, so that it is as wide at a bumper's height as at the top.
void AddRoundSolid(SceneObject& object, Vec3 size) {
    const float radius = size.x * 0.5f;
    const float height = size.y + 2.0f * radius;
    // For a size 2 wide and 6 high the radius is 1, the height 8 and the centre at y = 2: the
    // capsule runs from -2 to 6 and has its full width from -1.
    AddCapsuleCollider(object, radius, height, Vec3::up * (size.y - height * 0.5f));
}

}  // namespace

Scenery::Scenery(std::string_view name, TimeOfDay time) : root(SceneObject::Create(name)), time(time) {}

void Scenery::Add(const MeshPtr& mesh, const MaterialPtr& material, const Pose& pose, float visibleTo) {
    if (!mesh->indices.empty()) {
        AddStatic(root, mesh, material, pose).visibleTo = visibleTo;
    }
}

void Scenery::Add(const Prop& prop, Vec3 position, float yaw, float scale) {
    MeshRenderer& renderer = AddStatic(root, prop.mesh, MatteMaterial(), {position, Quat::Yaw(yaw)});
    renderer.visibleTo = prop.visibleTo;
    renderer.Object().SetLocalScale(Vec3::one * scale);
    if (prop.isRound) {
        AddRoundSolid(renderer.Object(), prop.solidSize);
    } else if (prop.solidSize != Vec3::zero) {
        AddBoxCollider(renderer.Object(), prop.solidSize, Vec3::up * (prop.solidSize.y * 0.5f));
    }
}

void Scenery::AddGround(const MeshBuilder& ground, const MaterialPtr& material) {
    AddStatic(root, ground.Share(), material, {}).castsShadows = false;
}

void Scenery::AddMarkings(const MeshBuilder& markings, float visibleTo) {
    const MaterialPtr paint = Assets::Shared<Material>("RoadPaint", [] { return Material{.isDecal = true}; });
    Add(markings.Share(), paint, {Vec3::up * paintLift}, visibleTo);
}

SceneObject& Scenery::AddSolid(Vec3 foot, Vec3 size, float yaw) {
    SceneObject& solid = root.AddChild("Solid", foot, Quat::Yaw(yaw));
    AddBoxCollider(solid, size, Vec3::up * (size.y * 0.5f));
    return solid;
}

void Scenery::AddAsphalt(const Rect& area) {
    MeshBuilder asphalt;
    AddLevel(asphalt, area, 0.0f, palette::asphalt * 1.25f);
    AddGround(asphalt, GroundMaterial());
    // The foot is 4 metres down and the box 4 metres high, so its top is level with the asphalt at
    // y = 0.
    AddSolid(OnGround(area.Center(), -groundThickness), OnGround(area.size, groundThickness))
        .SetName("Ground");
    for (const Side& side : SidesOf(area)) {
        // Longer by a fence's thickness at both ends, so that neighbours overlap and leave no gap
        // at the corners: a side of 100 metres gets a wall of 112. Moving it out by half its
        // thickness puts its inner face on the edge.
        const Vec3 size{side.length + 2.0f * fenceThickness, fenceHeight, fenceThickness};
        AddSolid(side.At(0.5f, fenceThickness * 0.5f), size, side.yaw).SetName("Fence");
    }
}

// Starts with the edge of lowest z, and each edge begins at the corner where the one before it
// ends.
std::array<Side, 4> SidesOf(const Rect& area, float height) {
    const Vec2 low = area.corner;
    const Vec2 high = area.FarCorner();
    return {{
        {{low.x, height, low.y}, Vec3::right, Vec3::back, area.size.x, 180.0f},
        {{high.x, height, low.y}, Vec3::forward, Vec3::right, area.size.y, 90.0f},
        {{high.x, height, high.y}, Vec3::left, Vec3::forward, area.size.x, 0.0f},
        {{low.x, height, high.y}, Vec3::back, Vec3::left, area.size.y, 270.0f},
    }};
}

void AddLevel(MeshBuilder& builder, const Rect& area, float height, Color color) {
    builder.Add(shapes::Plane(area.size), color, OnGround(area.Center(), height));
}

void AddLine(MeshBuilder& markings, Vec3 from, Vec3 to, float width, Color color, float dash, float gap) {
    const float length = Distance(from, to);
    const Vec3 way = (to - from).Normalized();
    const Vec3 half = Cross(Vec3::up, way) * (width * 0.5f);
    // A length of 11 with dash 3 and gap 2 gives 0 to 3, 5 to 8, and 10 to 11, cut short at the
    // end. An infinite dash makes one quad and ends the loop. The sum of dash and gap must be
    // above zero, or the loop does not end.
    for (float start = 0.0f; start < length; start += dash + gap) {
        const Vec3 first = from + way * start;
        const Vec3 last = from + way * std::min(start + dash, length);
        markings.Quad(first - half, last - half, last + half, first + half, color);
    }
}

void AddSlab(MeshBuilder& builder, const Rect& area, float bottom, float height, Color color) {
    builder.Add(shapes::Box(OnGround(area.size, height)), color,
                OnGround(area.Center(), bottom + height * 0.5f));
}

}  // namespace driftline
