/*
 * Models plants, street furniture and landmarks from simple shapes and hands them out as Props
 * with a mesh, a sight distance and the size of a solid. A builder gives Model a name and a
 * function, and the finished mesh is shared under that name. Scenery::Add later turns a Prop into
 * an object with its collider. AddStreetLamp writes into the Scenery itself, since at night a lamp
 * also needs a light, a glare and a lit patch of ground.
 */
#include "content/places/props.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/scene/assets.h"

namespace driftline::props {

namespace {

constexpr Color iron = Color::Hex(0x39424F);
constexpr Color bark = Color::Hex(0x7D5A3E);
constexpr Vec3 lampHead{0.0f, 7.0f, 2.2f};
constexpr float lampPoolSize = 21.0f;

// The name is the key of the shared mesh, so two shapes must not use the same one. The function is
// captured by copy and does not depend on the caller's temporary.
MeshPtr Model(std::string_view name, const std::function<void(MeshBuilder&)>& build) {
    return Assets::Shared<Mesh>("Prop " + std::string(name), [build] {
        MeshBuilder builder;
        build(builder);
        return builder.Build();
    });
}

/// Twenty facets about the origin, each a slightly different shade.
Mesh Clump(float radius, std::uint64_t seed) {
    constexpr int around = 5;
    RandomSource chance(seed);
    std::array<Vec3, 2 * around> belt;
    for (int i = 0; i < Count(belt); ++i) {
        // Even points lie above the middle and odd ones below, 36 degrees apart, so the belt
        // zigzags: point 3 is a low one at 108 degrees.
        const Vec3 point{0.0f, i % 2 == 0 ? 0.42f : -0.42f, 0.9f};
        belt[i] = Quat::Yaw(36.0f * static_cast<float>(i)) * point * (radius * chance.Range(0.9f, 1.1f));
    }
    MeshBuilder clump;
    const auto facet = [&](Vec3 a, Vec3 b, Vec3 c) {
        clump.Triangle(a, b, c, Color::white * chance.Range(0.93f, 1.0f));
    };
    const auto at = [&belt](int i) { return belt[i % Count(belt)]; };
    // Five passes of four facets make the twenty: one to the top, two across the belt and one to
    // the bottom. In the last pass i + 3 is 11, which `at` wraps to point 1.
    for (int i = 0; i < Count(belt); i += 2) {
        facet(Vec3::up * (radius * 0.9f), at(i), at(i + 2));
        facet(at(i), at(i + 1), at(i + 2));
        facet(at(i + 2), at(i + 1), at(i + 3));
        facet(Vec3::down * (radius * 0.8f), at(i + 3), at(i + 1));
    }
    return clump.Build();
}

void AddFrond(MeshBuilder& palm, Vec3 crown, float yaw, Color color) {
    MeshBuilder frond;
    const Vec3 left{-0.55f, 0.35f, 1.6f};
    const Vec3 right{0.55f, 0.35f, 1.6f};
    const Vec3 ridge{0.0f, 0.7f, 1.6f};
    const Vec3 tip{0.0f, -0.7f, 3.4f};
    frond.Triangle({}, left, ridge)
        .Triangle({}, ridge, right)
        .Triangle(left, tip, ridge)
        .Triangle(ridge, tip, right);
    // The underside, wound the other way so that it faces down and closes the frond for someone
    // who looks up from the trunk.
    frond.Triangle({}, right, left).Triangle(left, right, tip);
    palm.Add(frond.Build(), color, crown, Quat::Yaw(yaw));
}

Prop StreetLamp() {
    const MeshPtr mesh = Model("StreetLamp", [](MeshBuilder& lamp) {
        const Vec3 elbow{0.0f, 6.5f, 0.0f};
        lamp.Add(Post({}, elbow, 0.16f), iron)
            .Add(Post(elbow, lampHead + Vec3{0.0f, 0.08f, -0.4f}, 0.11f), iron);
        // Hides the open end of the arm: the box reaches from z = 1.7 to 2.7, and the arm stops at
        // 1.8.
        lamp.Add(shapes::Box({0.38f, 0.14f, 1.0f}), iron, lampHead + Vec3::up * 0.08f);
    });
    // The solid covers the upright and not the arm, so a car can pass under the head.
    return {mesh, sight::tree, {0.22f, 6.5f, 0.22f}};
}

}  // namespace

// Turns a square from the upright into the direction of the bar and joins its corners at both
// ends. `from` and `to` must differ, since the direction comes from them.
Mesh Post(Vec3 from, Vec3 to, float thickness) {
    const Quat turn = Quat::FromTo(Vec3::up, to - from);
    // A corner lies half a diagonal from the axis: a thickness of 0.3 gives 0.212. Corner 4 is at
    // 405 degrees, which is corner 0 again and closes the last side.
    const auto offset = [&](int corner) {
        return turn * Quat::Yaw(45.0f + 90.0f * static_cast<float>(corner)) * Vec3::forward *
               (thickness * 0.707f);
    };
    MeshBuilder post;
    for (int corner = 0; corner < 4; ++corner) {
        post.Quad(from + offset(corner + 1), to + offset(corner + 1), to + offset(corner),
                  from + offset(corner));
    }
    return post.Build();
}

Prop Tree(Foliage foliage) {
    // In the order of Foliage, whose value is the index; another kind of foliage needs its colour
    // here.
    constexpr Color colors[] = {Color::Hex(0x4FA84F), Color::Hex(0x86C74A), Color::Hex(0xF7A9C6),
                                Color::Hex(0xF0A93C)};
    // Also goes into the model's name and the clumps' seeds, so kinds differ in shape as well as
    // colour: Autumn is 3 and takes seeds 3, 13 and 23.
    const auto index = static_cast<std::size_t>(foliage);
    const MeshPtr mesh =
        Model("Tree" + std::to_string(index), [leaves = colors[index], index](MeshBuilder& tree) {
            tree.Add(Post({}, {0.0f, 3.6f, 0.0f}, 0.3f), bark);
            // The bottom of this clump is at 4.9 - 1.6 = 3.3, below the trunk's top at 3.6, so the
            // trunk's open end is hidden.
            tree.Add(Clump(2.0f, index), leaves, {0.0f, 4.9f, 0.0f});
            tree.Add(Clump(1.35f, index + 10), leaves * 0.92f, {1.1f, 3.9f, 0.4f}, Quat::Euler(20, 30, 0));
            tree.Add(Clump(1.25f, index + 20), leaves * 1.05f, {-1.0f, 4.1f, -0.5f}, Quat::Euler(0, 10, 25));
        });
    return {mesh, sight::tree, {0.35f, 3.0f, 0.35f}};
}

Prop Pine() {
    const MeshPtr mesh = Model("Pine", [](MeshBuilder& pine) {
        pine.Add(Post({}, {0.0f, 2.0f, 0.0f}, 0.3f), bark);
        pine.Add(shapes::Lathe({{0, 1.6f}, {2.0f, 1.6f}, {0.8f, 4.2f}, {1.4f, 4.1f}, {0, 7.6f}}, 6, 0.0f),
                 Color::Hex(0x35885A));
    });
    return {mesh, sight::tree, {0.35f, 3.0f, 0.35f}};
}

Prop Palm() {
    const MeshPtr mesh = Model("Palm", [](MeshBuilder& palm) {
        const Vec3 bend{0.15f, 3.8f, 0.0f};
        const Vec3 crown{0.7f, 7.4f, 0.0f};
        palm.Add(Post({}, bend, 0.32f), palette::wood).Add(Post(bend, crown, 0.27f), palette::wood);
        for (int frond = 0; frond < 7; ++frond) {
            AddFrond(palm, crown, static_cast<float>(frond) * 51.4f,
                     frond % 2 == 0 ? palette::leaves : palette::grass);
        }
    });
    // The box is upright though the trunk leans: 3 metres up, the trunk is 0.12 off the middle,
    // inside the box's half-width of 0.175.
    return {mesh, sight::tree, {0.35f, 3.0f, 0.35f}};
}

// Sinks 0.27 into the ground, which hides its lower point. With no solid size, Scenery::Add gives
// it no collider.
Prop Bush() {
    return {
        Model("Bush", [](MeshBuilder& bush) { bush.Add(Clump(0.9f, 5), palette::leaves, Vec3::up * 0.45f); }),
        sight::detail};
}

Prop Bench() {
    const MeshPtr mesh = Model("Bench", [](MeshBuilder& bench) {
        bench.Add(shapes::Box({1.8f, 0.07f, 0.5f}), palette::wood * 1.2f, {0.0f, 0.45f, 0.0f});
        bench.Add(shapes::Box({1.8f, 0.35f, 0.06f}), palette::wood * 1.2f, {0.0f, 0.75f, -0.26f});
        bench.AddPair(shapes::Box({0.07f, 0.45f, 0.5f}), iron, {0.75f, 0.22f, -0.03f});
    });
    return {mesh, sight::detail, {1.8f, 0.9f, 0.55f}};
}

Prop Hydrant() {
    const MeshPtr mesh = Model("Hydrant", [](MeshBuilder& hydrant) {
        hydrant.Add(shapes::Lathe({{0.14f, 0}, {0.14f, 0.62f}, {0, 0.78f}}, 6), palette::red);
        hydrant.Add(shapes::Box({0.44f, 0.12f, 0.12f}), palette::red, Vec3::up * 0.48f);
    });
    return {mesh, sight::detail};
}

Prop LitterBin() {
    const MeshPtr mesh = Model("LitterBin", [](MeshBuilder& bin) {
        bin.Add(shapes::Lathe({{0.24f, 0}, {0.3f, 0.85f}, {0, 0.95f}}, 6), palette::teal * 0.7f);
    });
    return {mesh, sight::detail};
}

Prop BusShelter() {
    const MeshPtr mesh = Model("BusShelter", [](MeshBuilder& shelter) {
        shelter.Add(shapes::Box({4.2f, 0.14f, 1.7f}), palette::accent, {0.0f, 2.55f, 0.3f});
        shelter.Add(shapes::Box({3.8f, 1.9f, 0.05f}), Color::Hex(0xA9D3E6), {0.0f, 1.35f, -0.35f});
        shelter.AddPair(Post({1.95f, 0.0f, -0.35f}, {1.95f, 2.5f, -0.35f}, 0.1f), iron);
        shelter.Add(shapes::Box({2.6f, 0.07f, 0.4f}), palette::wood, {0.0f, 0.5f, -0.1f});
    });
    return {mesh, sight::furniture, {4.0f, 2.5f, 0.8f}};
}

Prop Fountain() {
    const MeshPtr mesh = Model("Fountain", [](MeshBuilder& fountain) {
        fountain.Add(shapes::Lathe({{4.6f, 0}, {4.6f, 0.7f}, {4.1f, 0.7f}, {4.1f, 0.4f}}, 16),
                     palette::white);
        // Wider than the basin's inner radius of 4.1, so no gap shows at the wall, and above the
        // profile's open end at 0.4.
        fountain.Add(shapes::Disc(4.15f), palette::cyan, Vec3::up * 0.5f);
        fountain.Add(shapes::Lathe({{0.8f, 0.4f},
                                    {0.4f, 1.7f},
                                    {2.0f, 2.3f},
                                    {0.3f, 2.3f},
                                    {0.25f, 3.3f},
                                    {1.0f, 3.7f},
                                    {0, 3.7f}},
                                   10),
                     palette::white);
        fountain.Add(shapes::Disc(1.8f, 10), palette::cyan, Vec3::up * 2.32f);
    });
    return {mesh, sight::tree};
}

Prop Sailboat() {
    const MeshPtr mesh = Model("Sailboat", [](MeshBuilder& boat) {
        boat.Add(shapes::TaperedBox({1.2f, 6.0f}, {2.4f, 8.0f}, 1.2f, {0.0f, 0.4f}), palette::white,
                 Vec3::up * 0.3f);
        boat.Add(shapes::ExtrudeSideView({{0.4f, 1.6f}, {0.4f, 11.0f}, {-3.6f, 1.6f}}, 0.08f),
                 palette::white);
        boat.Add(shapes::ExtrudeSideView({{0.7f, 1.4f}, {0.7f, 9.5f}, {4.0f, 1.4f}}, 0.08f), palette::accent);
    });
    return {mesh};
}

Prop Lighthouse() {
    const MeshPtr mesh = Model("Lighthouse", [](MeshBuilder& tower) {
        constexpr float bandHeight = 4.5f;
        for (int band = 0; band < 5; ++band) {
            // Loses 0.28 per band, as much as a band narrows on its way up, so the bands meet: 3.4
            // to 3.12, then 3.12 to 2.84.
            const float radius = 3.4f - 0.28f * static_cast<float>(band);
            const float foot = bandHeight * static_cast<float>(band);
            tower.Add(shapes::Lathe({{radius, foot}, {radius - 0.28f, foot + bandHeight}}, 10),
                      band % 2 == 0 ? palette::white : palette::red);
        }
        tower.Add(shapes::Cylinder(2.9f, 0.5f, 10), iron, Vec3::up * 22.7f);
        tower.Add(shapes::Cylinder(1.5f, 2.4f, 8), palette::lampLight, Vec3::up * 24.1f);
        tower.Add(shapes::Cone(2.1f, 0.0f, 1.8f, 8), palette::red, Vec3::up * 26.2f);
    });
    return {mesh};
}

void AddStreetLamp(Scenery& scenery, Vec3 foot, float yaw) {
    scenery.Add(StreetLamp(), foot, yaw);
    if (!scenery.IsNight()) {
        return;
    }
    const Pose pose{foot, Quat::Yaw(yaw)};
    const MeshPtr pool = Model("LampPool", [](MeshBuilder& light) {
        // Lies a centimetre up, above the ground and the road paint at 0.006. Its middle is a
        // metre beyond the head, so it runs from z = -7.3 to 13.7.
        light.Add(shapes::Plane(Vec2::one * lampPoolSize), Color::white, {0.0f, 0.01f, lampHead.z + 1.0f});
    });
    scenery.Add(pool, LamplightMaterial(), pose, sight::furniture);
    Light& light = scenery.Root().AddChild("Lamplight", pose.ToWorld(lampHead)).Add<Light>();
    light.color = palette::lampLight;
    light.intensity = 2.2f;
    light.range = 17.0f;
    // The pool shows the light on the ground instead.
    light.lightsScenery = false;
    LensFlare& glare =
        scenery.Root().AddChild("Glare", pose.ToWorld(lampHead + Vec3::down * 0.1f)).Add<LensFlare>();
    glare.color = palette::lampLight;
    glare.size = 3.6f;
    glare.visibleTo = sight::tree;
}

}  // namespace driftline::props
