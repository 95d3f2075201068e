/*
 * Shapes the garage's spoilers and sirens as meshes and offers them as two named tables. Each
 * function takes a width and scales the part's main spans with it, while heights and depths stay
 * fixed, so a part for a wider car doesn't grow taller.
 */
#include "content/career/garage_goods.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"

namespace driftline::garage {
namespace {

// A spoiler's white parts take its paint.

Mesh Aerofoil(float width, float chord) {
    // The profile runs from +half at the front to -half at the back, where the tail kicks up. A
    // chord of 0.32 reaches from 0.16 to -0.16, with the tail 0.075 high.
    const float half = chord / 2.0f;
    return shapes::ExtrudeSideView(
        {{half, 0}, {half * 0.6f, 0.025f}, {-half * 0.4f, 0.035f}, {-half, 0.075f}, {-half * 0.4f, -0.005f}},
        width);
}

void AddWing(MeshBuilder& spoiler, float width, float height, float chord) {
    spoiler.Add(Aerofoil(width, chord), Color::white, {0, height, -0.1f});
    // The struts start 0.06 below the origin, so that they sink into the bodywork and leave no gap
    // where it curves.
    spoiler.AddPair(
        shapes::Beam({width * 0.28f, -0.06f, 0.04f}, {width * 0.28f, height, -0.1f}, {0.03f, 0.1f}),
        palette::rubber);
}

void AddEndPlates(MeshBuilder& spoiler, float width, float middle, float height) {
    // The shift of -0.1 is the same as that of the foils in AddWing, which keeps the plates in
    // line with them.
    spoiler.AddPair(shapes::TaperedBox({0.02f, 0.34f}, {0.02f, 0.4f}, height, {0, -0.05f}), palette::rubber,
                    {width / 2.0f, middle, -0.1f});
}

Mesh Lip(float width) {
    const Mesh kick =
        shapes::ExtrudeSideView({{0.1f, -0.05f}, {0.1f, 0}, {-0.2f, 0.15f}, {-0.16f, -0.05f}}, width * 0.86f);
    return MeshBuilder().Add(kick).Build();
}

Mesh Hoop(float width) {
    MeshBuilder spoiler;
    spoiler.Add(Aerofoil(width * 0.88f, 0.26f), Color::white, {0, 0.15f, -0.06f});
    // The legs are centred at 0.41 of the width and the foil ends at 0.44, so its ends run into
    // the legs.
    spoiler.AddPair(shapes::TaperedBox({0.09f, 0.36f}, {0.06f, 0.24f}, 0.27f, {0.02f, -0.09f}), Color::white,
                    {width * 0.41f, 0.055f, 0.03f});
    return spoiler.Build();
}

Mesh Wing(float width) {
    MeshBuilder spoiler;
    AddWing(spoiler, width, 0.27f, 0.32f);
    AddEndPlates(spoiler, width, 0.3f, 0.16f);
    return spoiler.Build();
}

Mesh DoubleWing(float width) {
    MeshBuilder spoiler;
    AddWing(spoiler, width * 1.06f, 0.38f, 0.32f);
    spoiler.Add(Aerofoil(width * 1.06f, 0.26f), Color::white, {0, 0.2f, -0.1f});
    // Centred at 0.33 and 0.32 tall, the plates reach from 0.17 to 0.49 and so close off both
    // foils, at 0.2 and 0.38.
    AddEndPlates(spoiler, width * 1.06f, 0.33f, 0.32f);
    return spoiler.Build();
}

// A siren is red on its left and blue on its right.

Mesh Beacons(float width) {
    // The profile starts at a height of 0.04, the top of the base, which is 0.08 tall and centred
    // on the origin.
    const Mesh dome = shapes::Lathe({{0.1f, 0.04f}, {0.095f, 0.16f}, {0.06f, 0.2f}, {0, 0.21f}}, 12);
    MeshBuilder siren;
    siren.Add(shapes::BevelledBox({width * 0.5f, 0.08f, 0.24f}, 0.02f), palette::chrome);
    siren.Add(dome, palette::red, Vec3::left * width * 0.17f);
    siren.Add(dome, palette::blue, Vec3::right * width * 0.17f);
    return siren.Build();
}

Mesh LightBar(float width) {
    // A lens 0.27 of the width wide, centred at 0.2, begins at 0.065, just where the white middle
    // piece of 0.13 ends. Change these shares together, or gaps and overlaps appear.
    const Mesh lens = shapes::BevelledBox({width * 0.27f, 0.11f, 0.24f}, 0.03f);
    MeshBuilder siren;
    siren.Add(shapes::Box({width * 0.62f, 0.08f, 0.18f}), palette::rubber);
    siren.Add(shapes::BevelledBox({width * 0.13f, 0.1f, 0.22f}, 0.02f), palette::white, {0, 0.09f, 0});
    siren.Add(lens, palette::red, {-width * 0.2f, 0.09f, 0});
    siren.Add(lens, palette::blue, {width * 0.2f, 0.09f, 0});
    return siren.Build();
}

constexpr Accessory spoilers[] = {{"Lip", Lip}, {"Hoop", Hoop}, {"Wing", Wing}, {"Double", DoubleWing}};
constexpr Accessory sirens[] = {{"Beacons", Beacons}, {"Bar", LightBar}};

}  // namespace

// The span points into a table that lives as long as the program, so callers may keep it.
std::span<const Accessory> Spoilers() {
    return spoilers;
}

std::span<const Accessory> Sirens() {
    return sirens;
}

}  // namespace driftline::garage
