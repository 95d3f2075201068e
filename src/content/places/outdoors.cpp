/*
 * Places fences, signs, pines and hills straight into the scene, each as an object with a static
 * mesh of its own. AddFenceAround closes a site with four fences, AddGroves plants trees where its
 * caller allows them, and AddHills sets a ring of hills around a centre. The last two draw from
 * the caller's RandomSource, so a change in their draws also changes what that source yields
 * afterwards.
 */
#include "content/places/outdoors.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"

namespace driftline {
namespace {

constexpr float fenceHeight = 1.2f;
constexpr float unseenWallHeight = 30.0f;

void AddFence(Vec2 from, Vec2 to) {
    const Vec3 start{from.x, 0.0f, from.y};
    const Vec3 end{to.x, 0.0f, to.y};
    const float length = Distance(start, end);
    // The object's z axis runs along the fence, so its parts need only the length. The two ends
    // must differ, or there is no direction to look in.
    SceneObject& fence = SceneObject::Create("Fence", {Lerp(start, end, 0.5f), Quat::Look(end - start)});
    MeshBuilder wall;
    wall.Add(shapes::Box({1.0f, fenceHeight, length}), palette::white, Vec3::up * fenceHeight / 2.0f);
    wall.Add(shapes::Box({1.06f, 0.3f, length}), palette::blue, Vec3::up * (fenceHeight - 0.3f));
    AddStaticMesh(fence, wall.Share(), MatteMaterial());
    // The box is centred on the ground, so half of its 60 m lies below and an unseen wall reaches
    // 30 m up, far above the 1.2 m that is drawn.
    AddBoxCollider(fence, {1.0f, 2.0f * unseenWallHeight, length});
}

MeshPtr Pine(Color needles) {
    MeshBuilder pine;
    pine.Add(shapes::Cylinder(0.3f, 2.0f, 5), palette::wood, {0, 1.0f, 0});
    pine.Add(shapes::Cone(2.6f, 0.0f, 5.0f, 6), needles, {0, 4.2f, 0});
    pine.Add(shapes::Cone(1.9f, 0.0f, 4.2f, 6), needles * 1.12f, {0, 6.6f, 0});
    return pine.Share();
}

}  // namespace

void AddLettering(SceneObject& parent, std::string_view text, Vec3 position, float size) {
    auto& lettering = parent.AddChild("Lettering", position).Add<WorldText>();
    lettering.text = text;
    lettering.fontSize = size;
    lettering.color = palette::white;
    lettering.visibleTo = 300.0f;
}

SceneObject& AddSign(std::string_view text, Vec3 foot, float heading) {
    constexpr float height = 2.6f;
    // The width grows with the number of bytes in the text: six plain letters give 1 + 6 * 0.46 =
    // 3.76 m.
    const float width = 1.0f + 0.46f * static_cast<float>(text.size());
    SceneObject& sign = SceneObject::Create("Sign", {foot, Quat::Yaw(heading)});
    MeshBuilder board;
    board.AddPair(shapes::Cylinder(0.07f, height, 6), palette::steel, {width * 0.35f, height / 2.0f, 0.12f});
    board.Add(shapes::BevelledBox({width, 1.3f, 0.12f}, 0.04f), palette::blue, Vec3::up * height);
    AddStaticMesh(sign, board.Share(), MatteMaterial());
    // The words lie 0.03 m in front of the board on its -z side, with the posts behind, so the
    // sign is read by those who look along its heading.
    AddLettering(sign, text, {0.0f, height, -0.09f}, 7.0f);
    return sign;
}

void AddFenceAround(const Rect& site) {
    const Vec2 low = site.corner;
    const Vec2 high = site.FarCorner();
    AddFence(low, {high.x, low.y});
    AddFence({high.x, low.y}, high);
    AddFence(high, {low.x, high.y});
    AddFence({low.x, high.y}, low);
}

void AddGroves(const Rect& site, int count, const std::function<bool(Vec2)>& isFree, RandomSource& random) {
    const MeshPtr kinds[] = {Pine(palette::leaves), Pine(palette::leaves * 0.82f)};
    for (int grove = 0; grove < count; ++grove) {
        const Vec2 middle = site.corner + Scaled(site.size, {random.Value(), random.Value()});
        for (int i = 0; i < 7; ++i) {
            // A point can fall up to 22 m outside the site, so isFree has to judge those too. A
            // refused point is not replaced, which makes seven trees the most a grove can have.
            const Vec2 point = middle + random.InUnitCircle() * 22.0f;
            if (isFree(point)) {
                SceneObject& tree = SceneObject::Create("Pine", {{point.x, 0.0f, point.y}});
                tree.SetLocalScale(Vec3::one * random.Range(0.9f, 1.6f));
                AddStaticMesh(tree, random.Pick(kinds), MatteMaterial());
                AddCapsuleCollider(tree, 0.35f, 6.0f, Vec3::up * 2.0f);
            }
        }
    }
}

void AddHills(Vec2 center, Vec2 ring, RandomSource& random) {
    constexpr int hillCount = 34;
    for (int i = 0; i < hillCount; ++i) {
        const Vec3 bearing = Quat::Yaw(360.0f * static_cast<float>(i) / hillCount) * Vec3::forward;
        // The two parts of ring are the half axes of an ellipse, along x and z.
        const Vec3 foot{center.x + bearing.x * ring.x, 0.0f, center.y + bearing.z * ring.y};
        const Vec3 size{random.Range(100.0f, 130.0f), random.Range(50.0f, 130.0f),
                        random.Range(100.0f, 130.0f)};
        const Color green = Lerp(palette::grass, palette::leaves, random.Value());
        // The sphere is sunk by half its vertical radius, so a size.y of 100 leaves a hill 50 m
        // high above the ground.
        const MeshPtr hill =
            MeshBuilder()
                .Add(shapes::Sphere(1.0f, 10, 0.0f), green, Vec3::down * size.y / 2.0f, {}, size)
                .Share();
        AddStaticMesh(SceneObject::Create("Hill", {foot}), hill, MatteMaterial()).castsShadows = false;
    }
}

}  // namespace driftline
