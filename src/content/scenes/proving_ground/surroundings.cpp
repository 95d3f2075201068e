#include <fmt/core.h>

#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/scenes/proving_ground/parts.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"

namespace driftline::proving_ground {
namespace {

constexpr float fenceHeight = 1.2f;
constexpr float unseenWallHeight = 30.0f;

void AddLettering(SceneObject& parent, std::string_view text, Vec3 position, float size) {
    auto& lettering = parent.AddChild("Lettering", position).Add<WorldText>();
    lettering.text = text;
    lettering.fontSize = size;
    lettering.color = palette::white;
    lettering.visibleTo = 300.0f;
}

void AddGantry() {
    constexpr float halfSpan = 12.8f;
    constexpr float height = 7.0f;
    const Vec3 leg{0.7f, height, 0.7f};
    SceneObject& gantry = SceneObject::Create("Gantry", {{0.0f, 0.0f, 24.0f}});
    MeshBuilder frame;
    frame.AddPair(shapes::BevelledBox(leg, 0.08f), palette::white, {halfSpan, height / 2.0f, 0.0f});
    frame.Add(shapes::BevelledBox({2 * halfSpan + 1.6f, 2.0f, 1.0f}, 0.12f), palette::panel, {0, height, 0});
    frame.Add(shapes::Box({2 * halfSpan + 1.4f, 0.25f, 1.06f}), palette::accent, {0, height - 0.8f, 0});
    AddStaticMesh(gantry, frame.Share(), SatinMaterial());
    AddLettering(gantry, "DRIFTLINE PROVING GROUND", {0.0f, height + 0.15f, -0.56f}, 13.0f);
    for (const float side : {-1.0f, 1.0f}) {
        AddBoxCollider(gantry, leg, {side * halfSpan, height / 2.0f, 0.0f});
    }
}

void AddDistanceBoards() {
    for (int metres = 200; metres <= 700; metres += 100) {
        AddSign(fmt::format("{} m", metres), {17.0f, 0.0f, static_cast<float>(metres)});
    }
}

// They pass close by, which is what makes speed felt on so open a ground.
void AddBanners() {
    constexpr float height = 6.0f;
    constexpr Color cloths[] = {palette::accent, palette::white, palette::teal};
    for (int i = 0; i < 30; ++i) {
        const float z = 50.0f + 25.0f * static_cast<float>(i);
        MeshBuilder pair;
        pair.AddPair(shapes::Cylinder(0.06f, height, 5), palette::white, {13.0f, height / 2.0f, 0.0f});
        pair.AddPair(shapes::TaperedBox({0.5f, 0.04f}, {1.1f, 0.04f}, 3.6f, {0.3f, 0.0f}), cloths[i % 3],
                     {13.3f, height - 1.9f, 0.0f});
        AddStaticMesh(SceneObject::Create("Banners", {{0.0f, 0.0f, z}}), pair.Share(), MatteMaterial());
    }
}

void AddFence(Vec2 from, Vec2 to) {
    const Vec3 start{from.x, 0.0f, from.y};
    const Vec3 end{to.x, 0.0f, to.y};
    const float length = Distance(start, end);
    SceneObject& fence = SceneObject::Create("Fence", {Lerp(start, end, 0.5f), Quat::Look(end - start)});
    MeshBuilder wall;
    wall.Add(shapes::Box({1.0f, fenceHeight, length}), palette::white, Vec3::up * fenceHeight / 2.0f);
    wall.Add(shapes::Box({1.06f, 0.3f, length}), palette::blue, Vec3::up * (fenceHeight - 0.3f));
    AddStaticMesh(fence, wall.Share(), MatteMaterial());
    AddBoxCollider(fence, {1.0f, 2.0f * unseenWallHeight, length});
}

void AddFences() {
    const Vec2 low = site.corner;
    const Vec2 high = site.FarCorner();
    AddFence(low, {high.x, low.y});
    AddFence({high.x, low.y}, high);
    AddFence(high, {low.x, high.y});
    AddFence({low.x, high.y}, low);
}

MeshPtr Pine(Color needles) {
    MeshBuilder pine;
    pine.Add(shapes::Cylinder(0.3f, 2.0f, 5), palette::wood, {0, 1.0f, 0});
    pine.Add(shapes::Cone(2.6f, 0.0f, 5.0f, 6), needles, {0, 4.2f, 0});
    pine.Add(shapes::Cone(1.9f, 0.0f, 4.2f, 6), needles * 1.12f, {0, 6.6f, 0});
    return pine.Share();
}

bool IsFreeForTrees(Vec2 point) {
    constexpr Vec2 verge{14.0f, 14.0f};
    return std::ranges::none_of(std::array{straight, skidPad, terrain, yard, courseLot},
                                [&](const Rect& lot) {
                                    return Rect{lot.corner - verge, lot.size + verge * 2.0f}.Contains(point);
                                });
}

// In groves, which leave the lawn between them open.
void AddTrees(RandomSource& random) {
    const MeshPtr kinds[] = {Pine(palette::leaves), Pine(palette::leaves * 0.82f)};
    for (int grove = 0; grove < 110; ++grove) {
        const Vec2 middle = site.corner + Scaled(site.size, {random.Value(), random.Value()});
        for (int i = 0; i < 7; ++i) {
            const Vec2 point = middle + random.InUnitCircle() * 22.0f;
            if (IsFreeForTrees(point)) {
                SceneObject& tree = SceneObject::Create("Pine", {{point.x, 0.0f, point.y}});
                tree.SetLocalScale(Vec3::one * random.Range(0.9f, 1.6f));
                AddStaticMesh(tree, random.Pick(kinds), MatteMaterial());
                AddCapsuleCollider(tree, 0.35f, 6.0f, Vec3::up * 2.0f);
            }
        }
    }
}

void AddHills(RandomSource& random) {
    constexpr int hillCount = 34;
    const Vec2 ring = site.size * 0.8f + Vec2{70.0f, -20.0f};
    for (int i = 0; i < hillCount; ++i) {
        const Vec3 bearing = Quat::Yaw(360.0f * static_cast<float>(i) / hillCount) * Vec3::forward;
        const Vec3 foot{site.Center().x + bearing.x * ring.x, 0.0f, site.Center().y + bearing.z * ring.y};
        const Vec3 size{random.Range(100.0f, 130.0f), random.Range(50.0f, 130.0f),
                        random.Range(100.0f, 130.0f)};
        const Color green = Lerp(palette::grass, palette::leaves, random.Value());
        const MeshPtr hill =
            MeshBuilder()
                .Add(shapes::Sphere(1.0f, 10, 0.0f), green, Vec3::down * size.y / 2.0f, {}, size)
                .Share();
        AddStaticMesh(SceneObject::Create("Hill", {foot}), hill, MatteMaterial()).castsShadows = false;
    }
}

}  // namespace

SceneObject& AddSign(std::string_view text, Vec3 foot, float heading) {
    constexpr float height = 2.6f;
    const float width = 1.0f + 0.46f * static_cast<float>(text.size());
    SceneObject& sign = SceneObject::Create("Sign", {foot, Quat::Yaw(heading)});
    MeshBuilder board;
    board.AddPair(shapes::Cylinder(0.07f, height, 6), palette::steel, {width * 0.35f, height / 2.0f, 0.12f});
    board.Add(shapes::BevelledBox({width, 1.3f, 0.12f}, 0.04f), palette::blue, Vec3::up * height);
    AddStaticMesh(sign, board.Share(), MatteMaterial());
    AddLettering(sign, text, {0.0f, height, -0.09f}, 7.0f);
    return sign;
}

void AddSurroundings() {
    RandomSource random(6);
    AddGantry();
    AddDistanceBoards();
    AddBanners();
    AddSign("SKID PAD >", {19.0f, 0.0f, 30.0f});
    AddFences();
    AddTrees(random);
    AddHills(random);
}

}  // namespace driftline::proving_ground
