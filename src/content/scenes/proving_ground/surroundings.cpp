/*
 * Dresses the ground with things to look at and to judge speed by: a gantry and distance boards
 * along the straight, pairs of banners, a fence, groves and hills. Groves and hills draw from one
 * random source with a fixed seed, so the order of those two calls is part of the result. The
 * groves ask IsFreeForTrees about a point, which keeps trees off the places where people drive.
 */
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

void AddGantry() {
    constexpr float halfSpan = 12.8f;
    constexpr float height = 7.0f;
    const Vec3 leg{0.7f, height, 0.7f};
    SceneObject& gantry = SceneObject::Create("Gantry", {{0.0f, 0.0f, 24.0f}});
    MeshBuilder frame;
    frame.AddPair(shapes::BevelledBox(leg, 0.08f), palette::white, {halfSpan, height / 2.0f, 0.0f});
    frame.Add(shapes::BevelledBox({2 * halfSpan + 1.6f, 2.0f, 1.0f}, 0.12f), palette::panel, {0, height, 0});
    // The stripe is 0.06 deeper than the beam, so it stands 0.03 proud of both faces, and it stops
    // 0.1 short of the beam's ends.
    frame.Add(shapes::Box({2 * halfSpan + 1.4f, 0.25f, 1.06f}), palette::accent, {0, height - 0.8f, 0});
    AddStaticMesh(gantry, frame.Share(), SatinMaterial());
    AddLettering(gantry, "DRIFTLINE PROVING GROUND", {0.0f, height + 0.15f, -0.56f}, 13.0f);
    // The legs get colliders of their own, matching the two that AddPair draws. The beam gets
    // none; its underside is at 7 - 1 = 6 m.
    for (const float side : {-1.0f, 1.0f}) {
        AddBoxCollider(gantry, leg, {side * halfSpan, height / 2.0f, 0.0f});
    }
}

void AddDistanceBoards() {
    // The boards stand at their own distance along z, counted from the origin, which is also where
    // the "Start line" button puts the car.
    for (int metres = 200; metres <= 700; metres += 100) {
        AddSign(fmt::format("{} m", metres), {17.0f, 0.0f, static_cast<float>(metres)});
    }
}

// They pass close by, which is what makes speed felt on so open a ground.
void AddBanners() {
    constexpr float height = 6.0f;
    constexpr Color cloths[] = {palette::accent, palette::white, palette::teal};
    for (int i = 0; i < 26; ++i) {
        // The first pair stands 20 m past the yard's edge and the last, with i = 25, another 625 m
        // on.
        const float z = yard.FarCorner().y + 20.0f + 25.0f * static_cast<float>(i);
        MeshBuilder pair;
        pair.AddPair(shapes::Cylinder(0.06f, height, 5), palette::white, {13.0f, height / 2.0f, 0.0f});
        pair.AddPair(shapes::TaperedBox({0.5f, 0.04f}, {1.1f, 0.04f}, 3.6f, {0.3f, 0.0f}), cloths[i % 3],
                     {13.3f, height - 1.9f, 0.0f});
        AddStaticMesh(SceneObject::Create("Banners", {{0.0f, 0.0f, z}}), pair.Share(), MatteMaterial());
    }
}

// The lots are widened by 14 m on each side: the corner moves back by the verge and the size grows
// by twice that. A lot from 0 to 10 thus keeps out points from -14 to 24.
bool IsFreeForTrees(Vec2 point) {
    constexpr Vec2 verge{14.0f, 14.0f};
    return std::ranges::none_of(std::array{straight, skidPad, terrain, yard, courseLot},
                                [&](const Rect& lot) {
                                    return Rect{lot.corner - verge, lot.size + verge * 2.0f}.Contains(point);
                                });
}

}  // namespace

void AddSurroundings() {
    RandomSource random(6);
    AddGantry();
    AddDistanceBoards();
    AddBanners();
    AddSign("SKID PAD >", {19.0f, 0.0f, 30.0f});
    AddFenceAround(site);
    AddGroves(site, 110, IsFreeForTrees, random);
    AddHills(site.Center(), site.size * 0.8f + Vec2{70.0f, -20.0f}, random);
}

}  // namespace driftline::proving_ground
