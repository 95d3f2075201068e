/*
 * Builds a round terrace with a podium, railing, lamps and palms, and a far shore of towers and
 * hills around the water. BuildShowroom passes one set of builders through the Add functions,
 * which sort their shapes by material, and then makes one object for each builder. Around places
 * whatever repeats on a circle. The palms and the shore draw from the same random source, so a
 * change in the draws of the first also changes the second.
 */
#include "content/places/showroom.h"

#include "content/kit/daylight.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "engine/render/mesh_renderer.h"

namespace driftline {
namespace {

constexpr float podiumRadius = 3.7f;
// The podium's top is at y = 0, so the floor lies 0.14 below it.
constexpr float floorLevel = -0.14f;
constexpr float terraceRadius = 15.0f;
constexpr float waterLevel = -1.6f;
constexpr int roundSides = 72;

constexpr Color podiumColor = Color::Hex(0x3A4256);
constexpr Color floorColor = Color::Hex(0x5A6076);

/// The showroom's meshes, one for each material.
struct Surfaces {
    MeshBuilder matte;
    MeshBuilder satin;
    MeshBuilder glowing;
};

/// Visits evenly spread poses on a circle, each facing outward.
template <class Visit>
void Around(int count, float radius, float height, float firstDegrees, Visit visit) {
    for (int i = 0; i < count; ++i) {
        // A count of 8 from 22.5 degrees gives 22.5, 67.5, 112.5 and so on; the last pose stops
        // one step short of the first.
        const Quat outward =
            Quat::Yaw(firstDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count));
        visit(Pose{outward * Vec3{0, height, radius}, outward});
    }
}

// `radius` is the inner edge, and the width is added outside it.
Mesh Ring(float radius, float width) {
    return shapes::Disc(radius + width, roundSides, radius);
}

void AddPodium(Surfaces& meshes) {
    const std::vector<Vec2> profile{{podiumRadius + 0.25f, floorLevel}, {podiumRadius, 0}, {0, 0}};
    meshes.satin.Add(shapes::Lathe(profile, roundSides, 20), podiumColor);
    meshes.glowing.Add(Ring(podiumRadius - 0.16f, 0.07f), palette::accent, {0, 0.004f, 0});
    Around(60, podiumRadius - 0.36f, 0.003f, 0, [&](const Pose& at) {
        meshes.matte.Add(shapes::Plane({0.025f, 0.16f}), palette::steel, at.position, at.rotation);
    });
}

void AddFloor(Surfaces& meshes) {
    meshes.matte.Add(shapes::Cylinder(terraceRadius, 2, roundSides), floorColor, {0, floorLevel - 1, 0});
    const float paving = terraceRadius - 3.5f;
    // The inlays share this one height, so they must not overlap: the rings and the tiles below
    // take up separate bands of radius.
    const Vec3 inlay{0, floorLevel + 0.005f, 0};
    meshes.matte.Add(Ring(5.6f, 1.5f), floorColor * 0.86f, inlay);
    meshes.matte.Add(Ring(paving, terraceRadius - paving), palette::pavement * 0.85f, inlay);
    meshes.glowing.Add(Ring(7.1f, 0.06f), palette::lampLight, inlay);
    // Two sets of 48 tiles alternate. At a radius of 11.1 the circle is 69.7 metres round, or
    // 0.726 for each of 96 tiles, hence the widths of 0.73 and 0.72. They end at 11.45, just
    // inside the paving.
    Around(48, paving - 0.4f, inlay.y, 0, [&](const Pose& at) {
        meshes.matte.Add(shapes::Plane({0.73f, 0.7f}), palette::accent, at.position, at.rotation);
        const Quat halfStep = Quat::Yaw(360.0f / 96.0f);
        meshes.matte.Add(shapes::Plane({0.72f, 0.7f}), palette::white, halfStep * at.position,
                         halfStep * at.rotation);
    });
}

void AddRailing(Surfaces& meshes) {
    const float radius = terraceRadius - 0.3f;
    for (const float height : {0.45f, 0.9f}) {
        meshes.satin.Add(shapes::Torus(radius, 0.03f, roundSides, 4), palette::white, {0, height, 0});
    }
    // A post 1.04 high with its middle at 0.38 reaches from the floor at -0.14 to the upper rail
    // at 0.9.
    Around(48, radius, 0.38f, 0, [&](const Pose& at) {
        meshes.satin.Add(shapes::Box({0.07f, 1.04f, 0.07f}), palette::white, at.position, at.rotation);
    });
    Around(8, radius - 0.7f, floorLevel, 0, [&](const Pose& at) {
        meshes.satin.Add(shapes::Cone(0.07f, 0.04f, 3.2f, 8), palette::panel, at.ToWorld({0, 1.6f, 0}));
        meshes.glowing.Add(shapes::Sphere(0.2f, 10), palette::lampLight, at.ToWorld({0, 3.35f, 0}));
    });
}

Mesh PalmFrond() {
    const Vec3 spine[] = {{0, 0, 0}, {0, 0.42f, 0.7f}, {0, 0.36f, 1.4f}, {0, -0.25f, 2.0f}};
    const Vec3 edge[] = {{0.03f, 0, 0}, {0.3f, -0.16f, 0}, {0.26f, -0.14f, 0}, {0.01f, 0, 0}};
    MeshBuilder half;
    for (int i = 0; i < 3; ++i) {
        half.Quad(spine[i], spine[i + 1], spine[i + 1] + edge[i + 1], spine[i] + edge[i]);
    }
    // The pair mirrors the half across the spine. The copy turned inside out gives the thin leaf a
    // face on its other side, so it shows from above and below.
    return MeshBuilder().AddPair(half.Build()).AddPair(InsideOut(half.Build())).Build();
}

void AddPalms(Surfaces& meshes, RandomSource& random) {
    const Mesh frond = PalmFrond();
    // Half of the 45 degree step, which puts the palms midway between the lamps.
    Around(8, terraceRadius - 2.0f, floorLevel, 22.5f, [&](const Pose& at) {
        meshes.matte.Add(shapes::Cone(0.7f, 0.85f, 0.55f, 10), palette::white, at.ToWorld({0, 0.27f, 0}));
        meshes.matte.Add(shapes::Sphere(0.7f, 7, 0), palette::grass, at.ToWorld({0, 0.55f, 0}), {},
                         {1, 0.5f, 1});
        const Vec3 bend = at.ToWorld({random.Range(-0.15f, 0.15f), 1.9f, 0});
        const Vec3 crown = at.ToWorld({random.Range(-0.5f, 0.5f), random.Range(3.2f, 4.0f), 0.2f});
        meshes.matte.Add(shapes::Rod(at.position, bend, 0.12f, 6), palette::wood);
        meshes.matte.Add(shapes::Rod(bend, crown, 0.1f, 6), palette::wood);
        // With a radius of zero the poses serve for their directions alone. Ten fronds are 36
        // degrees apart, so a random start within 36 covers every arrangement.
        Around(10, 0, 0, random.Range(0.0f, 36.0f), [&](const Pose& leaf) {
            const Quat droop = Quat::Euler(random.Range(-28.0f, 22.0f), 0, 0);
            const Color green = Lerp(palette::leaves, palette::grass, random.Value());
            meshes.matte.Add(frond, green, crown, leaf.rotation * droop, Vec3::one * 0.8f);
        });
    });
}

void AddTower(Surfaces& meshes, const Pose& at, Vec3 size, RandomSource& random) {
    constexpr Color walls[] = {Color::Hex(0xE9D9CF), Color::Hex(0xA9B4D6), Color::Hex(0xD9A592),
                               Color::Hex(0x8E9CC4)};
    constexpr float storey = 2.6f;
    const Color wall = random.Pick(walls);
    meshes.matte.Add(shapes::Box(size), wall, at.ToWorld({0, size.y * 0.5f, 0}), at.rotation);
    meshes.matte.Add(shapes::Box({size.x * 0.5f, 2, size.z * 0.5f}), wall * 0.85f,
                     at.ToWorld({0, size.y + 1, 0}), at.rotation);
    // A tower 13 high gets rows at 5.2, 7.8 and 10.4; the next, at 13, is past the limit of 11.5.
    // The windows go on the -z side, which faces roughly towards the terrace because the poses
    // face outward.
    for (float y = 2 * storey; y < size.y - 1.5f; y += storey) {
        const bool lit = random.Chance(0.3f);
        (lit ? meshes.glowing : meshes.matte)
            .Add(shapes::Card({size.x * 0.78f, 1.0f}), lit ? palette::lampLight : wall * 0.62f,
                 at.ToWorld({0, y, -size.z * 0.5f - 0.2f}), at.rotation);
    }
}

/// Towers gather into three districts, with open water and hills between them.
void AddFarShore(Surfaces& meshes, RandomSource& random) {
    Around(110, 170, waterLevel, 0, [&](const Pose& shore) {
        // Three waves in a full turn make the three districts: at 30 degrees the density is 1, at
        // 90 degrees it is 0 and no tower is built.
        const float density = 0.5f + 0.5f * std::sin(3 * shore.rotation.EulerAngles().y * degreesToRadians);
        if (density > 0.2f) {
            const Vec3 size{random.Range(6.0f, 10.0f), 6 + density * random.Range(6.0f, 30.0f), 8};
            const Quat turned = shore.rotation * Quat::Yaw(random.Range(-28.0f, 28.0f));
            AddTower(meshes, {shore.ToWorld({0, 0, random.Range(0.0f, 36.0f)}), turned}, size, random);
        }
    });
    Around(26, 250, waterLevel, 0, [&](const Pose& at) {
        const float height = random.Range(12.0f, 30.0f);
        meshes.matte.Add(shapes::Cone(random.Range(38.0f, 52.0f), 2, height, 7), Color::Hex(0x8C87B5),
                         at.ToWorld({0, height * 0.5f, 0}), at.rotation);
    });
    // Half a metre above the water, so the feet of the towers and hills, which stand at water
    // level, are buried in it.
    meshes.matte.Add(shapes::Disc(260, roundSides, 160), palette::sand * 0.8f, {0, waterLevel + 0.5f, 0});
}

}  // namespace

void BuildShowroom() {
    SkySettings& sky = AddEveningLight().Get<Atmosphere>()->sky;
    // The terrace is nearer than this, while the towers from 170 and the hills at 250 lie between
    // start and end and fade into the haze.
    sky.fogStart = 110;
    sky.fogEnd = 520;

    // A fixed seed, so the palms and the skyline come out the same in every run.
    RandomSource random(7);
    Surfaces meshes;
    AddPodium(meshes);
    AddFloor(meshes);
    AddRailing(meshes);
    AddPalms(meshes, random);
    AddFarShore(meshes, random);

    SceneObject& showroom = SceneObject::Create("Showroom");
    // One box carries the whole terrace. Its top is at y = 0, level with the podium.
    AddBoxCollider(showroom, {2 * terraceRadius, 2, 2 * terraceRadius}, {0, -1, 0});
    AddMesh(showroom.AddChild("Matte"), meshes.matte.Share(), MatteMaterial());
    AddMesh(showroom.AddChild("Satin"), meshes.satin.Share(), SatinMaterial());
    AddMesh(showroom.AddChild("Glowing"), meshes.glowing.Share(), UnlitMaterial()).castsShadows = false;
    const MeshPtr bay = MeshBuilder().Add(shapes::Disc(400, roundSides), palette::water).Share();
    AddMesh(showroom.AddChild("Bay", {0, waterLevel, 0}), bay, MatteMaterial()).castsShadows = false;
}

}  // namespace driftline
