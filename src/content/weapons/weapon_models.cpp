/*
 * Models the weapons in code from simple solids, and makes the arms and icons that go with them.
 * Each maker fills several Part builders in one coordinate system, with the sight line at x = 0
 * and y = 0, so the finished meshes fit together without offsets. MakeWeaponModel picks the maker
 * by shape. Assembled joins the four meshes into one, and Silhouette rasterises a mesh triangle by
 * triangle through FillTriangle and Covers.
 */
#include "content/weapons/weapon_models.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"

namespace driftline {
namespace {

constexpr Color dark = Color::Hex(0x343A46);
constexpr Color grey = Color::Hex(0x687284);
constexpr Color olive = Color::Hex(0x6F8A4C);

// Turns the y axis of a lathed or cylindrical shape onto z, the way the weapon points.
const Quat alongBarrel = Quat::Euler(90.0f, 0.0f, 0.0f);

/// From one value to another along an axis.
struct Span {
    // Has to be the smaller of the two, or Length() turns negative and with it the size of a bar
    // or tube.
    float from;
    float to;

    float Middle() const { return (from + to) * 0.5f; }
    float Length() const { return to - from; }
};

/// A mesh builder that thinks in side views.
class Part : public MeshBuilder {
public:
    Part& Bar(Color color, float width, Span y, Span z, float x = 0.0f) {
        const Vec3 size{width, y.Length(), z.Length()};
        // The bevel follows the thinnest side, so fine pieces keep their form: a sight post 0.004
        // wide gets 0.00072.
        const float bevel = std::min({size.x, size.y, size.z}) * 0.18f;
        Add(shapes::BevelledBox(size, bevel), color, {x, y.Middle(), z.Middle()});
        return *this;
    }

    Part& Tube(Color color, float radius, float y, Span z, float x = 0.0f) {
        Add(shapes::Cylinder(radius, z.Length(), 14), color, {x, y, z.Middle()}, alongBarrel);
        return *this;
    }

    /// A tube to look through.
    Part& Ring(Color color, float inner, float outer, float y, Span z, float x = 0.0f) {
        // Radius and position along the barrel, going round to the first point again to close the
        // wall. The z values are already final, hence the zero in the placement below.
        const std::vector<Vec2> wall{
            {inner, z.from}, {outer, z.from}, {outer, z.to}, {inner, z.to}, {inner, z.from}};
        Add(shapes::Lathe(wall, 28), color, {x, y, 0.0f}, alongBarrel);
        return *this;
    }

    /// The outline is in z and y.
    Part& Side(Color color, float width, std::vector<Vec2> outline, float x = 0.0f) {
        Add(shapes::ExtrudeSideView(std::move(outline), width), color, {x, 0.0f, 0.0f});
        return *this;
    }

    /// A raked grip with its trigger and guard, hanging from that height.
    Part& Grip(Color color, float y, float z, float x = 0.0f) {
        // The foot lies 0.024 to 0.028 further back than the top, which gives the rake.
        Side(color, 0.03f,
             {{z - 0.02f, y}, {z + 0.028f, y}, {z + 0.004f, y - 0.105f}, {z - 0.048f, y - 0.1f}}, x);
        Bar(dark, 0.01f, {y - 0.038f, y - 0.032f}, {z + 0.015f, z + 0.075f}, x);
        Bar(dark, 0.01f, {y - 0.038f, y}, {z + 0.069f, z + 0.075f}, x);
        return Bar(palette::accent, 0.006f, {y - 0.024f, y}, {z + 0.038f, z + 0.045f}, x);
    }

    // `z.to` is the end at the weapon and `z.from` the butt, towards which the depth grows from
    // 0.04 to 0.115. The rubber pad reaches 0.015 further back, so a stock from -0.3 ends at
    // -0.315.
    Part& Stock(Color color, float y, Span z) {
        Side(color, 0.036f,
             {{z.to, y},
              {z.to, y - 0.04f},
              {z.from + 0.04f, y - 0.115f},
              {z.from, y - 0.115f},
              {z.from, y - 0.005f}});
        return Bar(palette::rubber, 0.04f, {y - 0.12f, y}, {z.from - 0.015f, z.from});
    }

    Part& Ribs(Color color, float width, Span y, float firstZ, int count, float pitch) {
        for (int rib = 0; rib < count; ++rib) {
            // Each rib fills half its pitch and leaves the other half as a gap. The pistol's five
            // ribs from -0.035 start 0.009 apart, and the last one ends at 0.0055.
            const float z = firstZ + static_cast<float>(rib) * pitch;
            Bar(color, width, y, {z, z + pitch * 0.5f});
        }
        return *this;
    }

    Part& Dot(Color color, Vec3 place, float radius) {
        Add(shapes::Sphere(radius, 8), color, place);
        return *this;
    }
};

WeaponModel Pistol() {
    Part body, slide, magazine, glow;
    body.Bar(dark, 0.029f, {-0.06f, -0.038f}, {-0.04f, 0.14f}).Grip(dark, -0.055f, -0.005f);
    body.Tube(palette::steel, 0.008f, -0.025f, {0.05f, 0.162f});
    slide.Bar(palette::chrome, 0.031f, {-0.04f, -0.008f}, {-0.045f, 0.155f});
    slide.Ribs(grey, 0.033f, {-0.036f, -0.014f}, -0.035f, 5, 0.009f);
    slide.Bar(palette::accent, 0.0325f, {-0.036f, -0.029f}, {0.03f, 0.14f});
    slide.Bar(dark, 0.004f, {-0.009f, 0.0f}, {0.138f, 0.148f});
    // The rear posts leave a gap of 0.008 between them for the front post, which is 0.004 wide.
    // All three end at y = 0, the line of sight.
    for (const float x : {-0.008f, 0.008f}) {
        slide.Bar(dark, 0.008f, {-0.009f, 0.0f}, {-0.04f, -0.03f}, x);
    }
    magazine.Bar(grey, 0.022f, {-0.16f, -0.09f}, {-0.038f, -0.006f});
    magazine.Bar(palette::accent, 0.033f, {-0.168f, -0.155f}, {-0.056f, 0.003f});
    glow.Bar(palette::cyan, 0.0305f, {-0.052f, -0.047f}, {0.09f, 0.125f});
    return {body.Share(),
            slide.Share(),
            magazine.Share(),
            glow.Share(),
            {0, -0.025f, 0.17f},
            {0, -0.11f, -0.015f},
            {}};
}

WeaponModel Rifle() {
    Part body, bolt, magazine, glow;
    body.Bar(dark, 0.044f, {-0.11f, -0.04f}, {-0.08f, 0.17f}).Grip(dark, -0.105f, -0.03f);
    body.Bar(palette::white, 0.05f, {-0.1f, -0.042f}, {0.15f, 0.39f});
    body.Ribs(dark, 0.052f, {-0.078f, -0.062f}, 0.2f, 5, 0.034f);
    body.Bar(palette::accent, 0.052f, {-0.102f, -0.04f}, {0.15f, 0.175f});
    body.Ribs(grey, 0.02f, {-0.042f, -0.034f}, -0.06f, 20, 0.022f);
    body.Tube(grey, 0.01f, -0.068f, {0.39f, 0.5f}).Tube(dark, 0.016f, -0.068f, {0.48f, 0.54f});
    body.Tube(grey, 0.014f, -0.068f, {-0.16f, -0.08f}).Stock(palette::white, -0.048f, {-0.3f, -0.14f});
    body.Ring(dark, 0.019f, 0.023f, 0.0f, {0.0f, 0.03f})
        .Bar(dark, 0.022f, {-0.04f, -0.02f}, {-0.005f, 0.04f});
    // Centred at x = -0.026, the handle reaches out to -0.035, past the side of the receiver at
    // -0.022.
    bolt.Bar(palette::chrome, 0.018f, {-0.066f, -0.054f}, {0.06f, 0.1f}, -0.026f);
    magazine.Side(palette::accent, 0.026f,
                  {{0.07f, -0.1f},
                   {0.135f, -0.1f},
                   {0.145f, -0.18f},
                   {0.175f, -0.25f},
                   {0.115f, -0.27f},
                   {0.08f, -0.19f}});
    glow.Dot(palette::red, {0.0f, 0.0f, 0.02f}, 0.0011f);
    return {body.Share(),
            bolt.Share(),
            magazine.Share(),
            glow.Share(),
            {0, -0.068f, 0.55f},
            {0, -0.16f, -0.04f},
            Vec3{-0.008f, -0.112f, 0.28f}};
}

WeaponModel Shotgun() {
    Part body, pump, shell, glow;
    body.Bar(grey, 0.042f, {-0.075f, -0.008f}, {-0.05f, 0.17f}).Grip(palette::wood, -0.07f, -0.03f);
    body.Tube(dark, 0.014f, -0.02f, {0.17f, 0.62f}).Tube(grey, 0.012f, -0.05f, {0.17f, 0.56f});
    body.Bar(dark, 0.032f, {-0.064f, -0.008f}, {0.53f, 0.55f}).Stock(palette::wood, -0.03f, {-0.3f, -0.05f});
    // Spare shells along the left side, upright because they skip the turn along the barrel. The
    // caps overlap the cases by 0.0025, so no gap shows.
    for (const float z : {0.02f, 0.05f, 0.08f, 0.11f}) {
        body.Add(shapes::Cylinder(0.01f, 0.045f), palette::red, {-0.028f, -0.05f, z});
        body.Add(shapes::Cylinder(0.0105f, 0.012f), palette::coin, {-0.028f, -0.024f, z});
    }
    pump.Bar(palette::wood, 0.046f, {-0.078f, -0.03f}, {0.29f, 0.46f});
    pump.Ribs(palette::wood * 0.7f, 0.048f, {-0.074f, -0.038f}, 0.305f, 7, 0.021f);
    shell.Tube(palette::red, 0.01f, -0.07f, {0.07f, 0.13f});
    glow.Dot(palette::yellow, {0.0f, -0.002f, 0.6f}, 0.004f);
    return {body.Share(),
            pump.Share(),
            shell.Share(),
            glow.Share(),
            {0, -0.02f, 0.63f},
            {0, -0.125f, -0.04f},
            Vec3{-0.008f, -0.09f, 0.35f}};
}

WeaponModel Sniper() {
    Part body, bolt, magazine, glow;
    body.Bar(palette::teal, 0.046f, {-0.125f, -0.07f}, {-0.1f, 0.42f}).Grip(dark, -0.12f, -0.04f);
    body.Tube(grey, 0.018f, -0.068f, {-0.08f, 0.2f}).Tube(dark, 0.011f, -0.068f, {0.2f, 0.72f});
    body.Bar(grey, 0.036f, {-0.082f, -0.054f}, {0.7f, 0.78f}).Stock(palette::teal, -0.075f, {-0.34f, -0.1f});
    // The scope widens as the view does, so that the eye sees no more of it than its rim.
    body.Add(shapes::Lathe({{0.024f, -0.07f},
                            {0.028f, -0.07f},
                            {0.028f, -0.05f},
                            {0.044f, -0.015f},
                            {0.044f, 0.0f},
                            {0.0415f, 0.0f},
                            {0.024f, -0.07f}},
                           32),
             dark, {}, alongBarrel);
    body.Bar(dark, 0.018f, {-0.056f, -0.04f}, {-0.04f, 0.03f});
    bolt.Bar(palette::chrome, 0.05f, {-0.07f, -0.062f}, {-0.02f, -0.01f}, -0.03f);
    bolt.Dot(dark, {-0.058f, -0.066f, -0.015f}, 0.011f);
    magazine.Bar(dark, 0.03f, {-0.185f, -0.11f}, {0.06f, 0.14f});
    // The cross hairs reach 0.0375 from the axis, just inside the scope's inner wall, which at z =
    // -0.01 has narrowed from 0.0415 to 0.039.
    glow.Add(shapes::Box({0.075f, 0.00025f, 0.0002f}), palette::ink, {0.0f, 0.0f, -0.01f});
    glow.Add(shapes::Box({0.00025f, 0.075f, 0.0002f}), palette::ink, {0.0f, 0.0f, -0.01f});
    glow.Dot(palette::red, {0.0f, 0.0f, -0.011f}, 0.0005f);
    glow.Ribs(palette::cyan, 0.048f, {-0.102f, -0.09f}, 0.2f, 5, 0.04f);
    return {body.Share(),
            bolt.Share(),
            magazine.Share(),
            glow.Share(),
            {0, -0.068f, 0.79f},
            {0, -0.175f, -0.05f},
            Vec3{-0.008f, -0.137f, 0.28f}};
}

WeaponModel Launcher() {
    // The tube hangs to the right of the sight axis and below it. Its centre is about 0.113 away
    // and its widest ring has a radius of 0.072, so 0.041 stays free around the axis, enough for
    // the ring sight of 0.024. Muzzle, grip and foregrip build on the same offset.
    constexpr float x = 0.075f;
    constexpr float y = -0.085f;
    Part body, latch, rocket, glow;
    body.Tube(olive, 0.055f, y, {-0.4f, 0.42f}, x).Ring(dark, 0.05f, 0.068f, y, {0.38f, 0.48f}, x);
    body.Ring(dark, 0.05f, 0.072f, y, {-0.46f, -0.38f}, x).Tube(palette::yellow, 0.057f, y, {0.3f, 0.33f}, x);
    body.Tube(dark, 0.06f, y, {0.02f, 0.14f}, x).Grip(dark, y - 0.05f, 0.02f, x);
    body.Bar(dark, 0.028f, {y - 0.15f, y - 0.05f}, {0.23f, 0.27f}, x);
    body.Ring(dark, 0.02f, 0.024f, 0.0f, {0.06f, 0.08f})
        .Bar(dark, 0.03f, {-0.075f, -0.021f}, {0.055f, 0.09f}, 0.012f);
    latch.Bar(palette::accent, 0.024f, {y + 0.055f, y + 0.07f}, {0.04f, 0.11f}, x);
    rocket.Add(shapes::Cone(0.046f, 0.006f, 0.13f), palette::red, {x, y, 0.52f}, alongBarrel);
    glow.Dot(palette::green, {0.0f, 0.0f, 0.07f}, 0.0015f);
    return {body.Share(),
            latch.Share(),
            rocket.Share(),
            glow.Share(),
            {x, y, 0.5f},
            {x, y - 0.105f, 0.01f},
            Vec3{x - 0.005f, y - 0.11f, 0.25f}};
}

WeaponModel Blade() {
    Part body, guard, pommel, glow;
    body.Tube(dark, 0.016f, 0.0f, {-0.08f, 0.07f});
    body.Side(palette::chrome, 0.006f,
              {{0.08f, 0.018f}, {0.42f, 0.022f}, {0.54f, 0.034f}, {0.46f, -0.016f}, {0.08f, -0.022f}});
    // Guard and pommel fill the slots of action and magazine, which must hold meshes because
    // Assembled dereferences all four.
    guard.Bar(palette::coin, 0.03f, {-0.045f, 0.04f}, {0.065f, 0.082f});
    pommel.Dot(palette::coin, {0.0f, 0.0f, -0.088f}, 0.02f);
    glow.Side(palette::cyan, 0.008f,
              {{0.09f, -0.016f}, {0.455f, -0.01f}, {0.53f, 0.03f}, {0.462f, -0.02f}, {0.09f, -0.026f}});
    return {body.Share(), guard.Share(), pommel.Share(), glow.Share(), {0, 0, 0.5f}, {}, {}};
}

WeaponModel Graviton() {
    constexpr float y = -0.05f;
    Part body, claws, cell, glow;
    body.Bar(palette::white, 0.075f, {-0.1f, -0.01f}, {-0.1f, 0.1f}).Grip(dark, -0.095f, -0.03f);
    body.Tube(dark, 0.026f, y, {0.1f, 0.3f}).Tube(palette::purple, 0.05f, y, {0.26f, 0.3f});
    body.Bar(palette::purple, 0.078f, {-0.07f, -0.05f}, {-0.08f, 0.08f});
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        // Takes a point above the axis, turns it about z to the claw's angle and lowers it to the
        // barrel. At 120 degrees a radius of 0.085 gives y = -0.0425 - 0.05 = -0.0925.
        const auto at = [turn = Quat::Euler(0.0f, 0.0f, angle)](float radius, float z) {
            return turn * Vec3{0.0f, radius, z} + Vec3::up * y;
        };
        claws.Add(shapes::Rod(at(0.04f, 0.28f), at(0.085f, 0.35f), 0.008f), grey);
        claws.Add(shapes::Rod(at(0.085f, 0.35f), at(0.045f, 0.45f), 0.006f), palette::chrome);
        claws.Dot(palette::purple, at(0.085f, 0.35f), 0.012f);
    }
    cell.Tube(grey, 0.018f, -0.008f, {-0.06f, 0.05f});
    for (const float z : {0.125f, 0.16f, 0.195f, 0.23f}) {
        glow.Add(shapes::Torus(0.034f, 0.007f), palette::pink, {0.0f, y, z}, alongBarrel);
    }
    glow.Dot(palette::pink, {0.0f, y, 0.35f}, 0.022f);
    return {body.Share(),
            claws.Share(),
            cell.Share(),
            glow.Share(),
            {0, y, 0.42f},
            {0, -0.15f, -0.04f},
            Vec3{-0.012f, -0.105f, 0.18f}};
}

// Each `side` is positive when the point lies left of that edge, so the test passes only for
// counter-clockwise triangles and points strictly inside. With (0,0), (4,0), (0,4) and the point
// (1,1) the values are 4, 8 and 4. Triangles facing the other way cover nothing, which costs a
// closed mesh no part of its outline.
bool Covers(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    const auto side = [point](Vec2 from, Vec2 to) {
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    return side(a, b) > 0.0f && side(b, c) > 0.0f && side(c, a) > 0.0f;
}

// Does no clipping: the caller has to keep the corners inside the picture.
void FillTriangle(Texture& picture, Vec2 a, Vec2 b, Vec2 c) {
    for (int y = FloorToInt(std::min({a.y, b.y, c.y})); y <= FloorToInt(std::max({a.y, b.y, c.y})); ++y) {
        for (int x = FloorToInt(std::min({a.x, b.x, c.x})); x <= FloorToInt(std::max({a.x, b.x, c.x})); ++x) {
            // Samples near the pixel's middle. The odd fractions keep edges at whole or half
            // pixels from running through a sample, which the strict test would leave empty in
            // both neighbouring triangles.
            if (Covers(a, b, c, {static_cast<float>(x) + 0.503f, static_cast<float>(y) + 0.507f})) {
                picture.Set(x, y, Color::white);
            }
        }
    }
}

}  // namespace

// All four meshes must be present. The centring uses the bounds of the whole, so the sight line
// need no longer lie on the z axis.
Mesh WeaponModel::Assembled() const {
    const Mesh whole = MeshBuilder().Add(*body).Add(*action).Add(*magazine).Add(*glow).Build();
    return Transformed(whole, -whole.bounds.center);
}

WeaponModel MakeWeaponModel(WeaponShape shape) {
    // Indexed by the enumerator's value, so the order has to match WeaponShape: Shotgun is 2 and
    // takes the third entry. A new shape needs its maker at the same position.
    constexpr WeaponModel (*makers[])() = {Pistol, Rifle, Shotgun, Sniper, Launcher, Blade, Graviton};
    return makers[static_cast<int>(shape)]();
}

MeshPtr ArmMesh(Vec3 hand, float side) {
    constexpr Color glove = Color::Hex(0xB98A5A);
    // Only the sign of `side` counts here. The left arm slants further sideways, 0.55 against 0.3
    // before normalising.
    const Vec3 toShoulder = Vec3{side > 0.0f ? 0.3f : -0.55f, -0.5f, -0.8f}.Normalized();
    const auto along = [&](float distance) { return hand + toShoulder * distance; };
    MeshBuilder arm;
    arm.Add(shapes::BevelledBox({0.056f, 0.07f, 0.072f}, 0.016f), glove, hand);
    for (const float height : {-0.024f, -0.006f, 0.012f}) {
        arm.Add(shapes::BevelledBox({0.058f, 0.016f, 0.036f}, 0.006f), glove * 0.85f,
                hand + Vec3{-0.003f * side, height, 0.026f});
    }
    arm.Add(shapes::Rod(hand + Vec3{-0.024f, 0.02f, -0.02f}, hand + Vec3{-0.026f, 0.04f, 0.04f}, 0.011f),
            glove);
    arm.Add(shapes::Rod(along(0.01f), along(0.09f), 0.028f, 10), glove);
    arm.Add(shapes::Rod(along(0.08f), along(0.105f), 0.037f, 10), palette::accent);
    arm.Add(shapes::Rod(along(0.1f), along(0.7f), 0.04f, 10), palette::panelLight * 1.5f);
    return arm.Share();
}

TexturePtr Silhouette(const Mesh& mesh) {
    constexpr Vec2 size{256.0f, 128.0f};
    constexpr float filledShare = 0.94f;
    const Vec3 extent = mesh.bounds.Size();
    // The tighter direction decides, and 3% stays free at either end of it. A mesh 0.8 long and
    // 0.3 high gets min(320, 426.7) * 0.94 = 300.8 pixels per unit, so it covers about 241 by 90
    // pixels.
    const float scale = std::min(size.x / extent.z, size.y / extent.y) * filledShare;
    const auto corner = [&](std::size_t index) {
        const Vec3 point = mesh.vertices[mesh.indices[index]] - mesh.bounds.center;
        return Vec2{point.z, point.y} * scale + size * 0.5f;
    };
    // Empty pixels are white as well and differ in alpha alone, so blended edges don't darken.
    Texture picture = Texture::Filled(RoundToInt(size.x), RoundToInt(size.y), Color::white.WithAlpha(0.0f));
    // Three indices make a triangle, and the body reads up to first + 2, so their number must be a
    // multiple of three.
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        FillTriangle(picture, corner(first), corner(first + 1), corner(first + 2));
    }
    return std::make_shared<Texture>(std::move(picture));
}

}  // namespace driftline
