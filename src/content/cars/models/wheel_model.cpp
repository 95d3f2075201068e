/*
 * Builds wheel meshes by style and size and shares them through Assets. A style selects a
 * WheelDesign, from which half a wheel is modelled lying flat at unit size. BuildWheel then scales
 * that half, turns it onto the axle's direction and adds its mirror image. Because scaling comes
 * last, the parts are designed in shares of radius and width, and one design serves every size.
 */
#include "content/cars/models/wheel_model.h"

#include <fmt/core.h>

#include "content/cars/models/model_parts.h"
#include "engine/scene/assets.h"

namespace driftline {
namespace {

// Tyre, rim and backing disc use the same count, so their corners line up where they meet.
constexpr int sides = 20;

/// Lengths are shares of the tyre's radius.
struct WheelDesign {
    // The defaults describe the five-spoke wheel; other styles state only what differs.
    Color color = palette::chrome;
    Color lipColor = palette::chrome;
    float rimRadius = 0.72f;
    float hubRadius = 0.17f;
    float dish = 0.08f;  ///< How deep the spokes sit, as a share of the width.
    int spokes = 5;
    float spokeWidth = 0.17f;
    float sweepDegrees = 0.0f;  ///< How far round the rim a spoke ends from where it starts.
    bool paired = false;        ///< Each spoke has a twin that sweeps the other way.
    // Zero means a smooth tyre; any blocks also lower the crown to make room for them.
    int treadBlocks = 0;
    bool isOpen = false;  ///< One can see through between the spokes.
};

WheelDesign DesignOf(WheelStyle style) {
    constexpr Color gunmetal = Color::Hex(0x565E6C);
    switch (style) {
        case WheelStyle::FiveSpoke: break;
        case WheelStyle::TwinSpoke:
            return {.color = gunmetal,
                    .lipColor = palette::red,
                    .spokeWidth = 0.08f,
                    .sweepDegrees = 11,
                    .paired = true};
        // Nine spokes with twins make 18 beams that cross one another.
        case WheelStyle::Mesh: return {.spokes = 9, .spokeWidth = 0.045f, .sweepDegrees = 20, .paired = true};
        case WheelStyle::DeepDish:
            return {
                .color = gunmetal, .rimRadius = 0.68f, .hubRadius = 0.2f, .dish = 0.25f, .spokeWidth = 0.22f};
        case WheelStyle::Turbine:
            return {.color = palette::cyan, .spokes = 10, .spokeWidth = 0.12f, .sweepDegrees = 32};
        case WheelStyle::Rally:
            return {.color = palette::white,
                    .lipColor = palette::white,
                    .hubRadius = 0.28f,
                    .spokes = 10,
                    .spokeWidth = 0.11f};
        case WheelStyle::Gold:
            return {.color = palette::coin, .lipColor = palette::coin, .spokes = 6, .spokeWidth = 0.14f};
        case WheelStyle::Steel:
            return {.rimRadius = 0.62f, .hubRadius = 0.42f, .spokes = 8, .spokeWidth = 0.22f};
        case WheelStyle::Tractor:
            return {.color = palette::white,
                    .lipColor = palette::white,
                    .rimRadius = 0.56f,
                    .hubRadius = 0.4f,
                    .dish = 0.2f,
                    .spokes = 6,
                    .spokeWidth = 0.4f,
                    .treadBlocks = 16};
        case WheelStyle::Motorbike:
            return {.color = gunmetal,
                    .lipColor = palette::accent,
                    .rimRadius = 0.74f,
                    .hubRadius = 0.3f,
                    .dish = 0.3f,
                    .spokeWidth = 0.08f,
                    .sweepDegrees = 12,
                    .isOpen = true};
    }
    return {};
}

// These model the upper half of a wheel of radius 1 and width 1 that lies flat.

void AddTyreAndRim(MeshBuilder& half, const WheelDesign& design) {
    const float rim = design.rimRadius;
    // Blocks reach out to 0.94 + 0.06 = 1.0, so a crown of 0.93 lets them stand proud while the
    // wheel keeps its radius.
    const float crown = design.treadBlocks > 0 ? 0.93f : 1.0f;
    half.Add(
        shapes::Lathe({{crown, 0}, {crown, 0.33f}, {crown - 0.06f, 0.48f}, {rim + 0.06f, 0.5f}, {rim, 0.46f}},
                      sides),
        palette::rubber);
    // The lip starts at {rim, 0.46}, the point where the tyre's profile ends, which leaves no gap
    // between them.
    half.Add(shapes::Lathe({{rim, 0.46f}, {rim - 0.02f, 0.5f}, {rim - 0.06f, 0.48f}, {rim - 0.1f, 0}}, sides),
             design.lipColor);
    // The dark discs close the wheel behind the spokes, so an open design leaves them out.
    if (!design.isOpen) {
        half.Add(shapes::Disc(rim, sides), palette::ink, {0, 0.1f, 0});
        half.Add(shapes::Disc(rim * 0.68f, 12), Color::Hex(0x4A4F59), {0, 0.13f, 0});
    }
}

void AddSpokes(MeshBuilder& half, const WheelDesign& design) {
    // The spokes' height above the wheel's middle plane: the default dish of 0.08 gives 0.36, the
    // deep one of 0.25 gives 0.19.
    const float level = 0.44f - design.dish;
    const auto addSpoke = [&](float degrees, float sweep) {
        // A spoke starts inside the hub, at 0.6 of its radius, and ends within the lip, so both
        // cut ends are hidden.
        const Vec3 from = Quat::Yaw(degrees) * Vec3{0, level, design.hubRadius * 0.6f};
        const Vec3 to = Quat::Yaw(degrees + sweep) * Vec3{0, level, design.rimRadius - 0.05f};
        half.Add(shapes::Beam(from, to, {design.spokeWidth, 0.1f}), design.color);
    };
    for (int spoke = 0; spoke < design.spokes; ++spoke) {
        const float degrees = 360.0f * static_cast<float>(spoke) / static_cast<float>(design.spokes);
        addSpoke(degrees, design.sweepDegrees);
        if (design.paired) {
            // The twin leaves the hub at the same angle, so the two form a V: with a sweep of 11,
            // the spokes at 72 degrees end at 83 and 61.
            addSpoke(degrees, -design.sweepDegrees);
        }
    }
    const float hub = design.hubRadius;
    // The hub rises to 0.06 above the spokes' level and so covers their tops, which are at 0.05.
    half.Add(shapes::Lathe({{hub, 0}, {hub, level + 0.06f}, {hub * 0.5f, level + 0.09f}}, 10), design.color);
    half.Add(shapes::Disc(hub * 0.5f, 10), darkTrim, {0, level + 0.09f, 0});
}

void AddTread(MeshBuilder& half, const WheelDesign& design) {
    for (int block = 0; block < design.treadBlocks; ++block) {
        const Quat round =
            Quat::Yaw(360.0f * static_cast<float>(block) / static_cast<float>(design.treadBlocks));
        // Sixteen blocks are 22.5 degrees apart. Each covers about half the width and leans by 16
        // degrees; the mirrored half leans the other way, which gives a chevron tread.
        half.Add(shapes::Box({0.13f, 0.5f, 0.12f}), palette::rubber, round * Vec3{0, 0.24f, 0.94f},
                 round * Quat::Euler(0, 0, 16));
    }
}

Mesh BuildWheel(const WheelDesign& design, float radius, float width) {
    MeshBuilder half;
    AddTyreAndRim(half, design);
    AddSpokes(half, design);
    AddTread(half, design);
    // The scale has to act before the turn, while the width still lies along y. With a width of
    // 0.3, the side at y = 0.5 ends up at x = 0.15, and the mirrored half reaches -0.15.
    return MeshBuilder().AddPair(Transformed(half.Build(), {}, ontoXAxis, {radius, width, radius})).Build();
}

}  // namespace

MeshPtr WheelMesh(WheelStyle style, float radius, float width) {
    // The key has to name everything the mesh depends on, or different wheels would share one
    // entry. The lambda copies its inputs, so it does not rely on this call's parameters staying
    // alive.
    return Assets::Shared<Mesh>(fmt::format("wheel {} {} {}", static_cast<int>(style), radius, width),
                                [=] { return BuildWheel(DesignOf(style), radius, width); });
}

}  // namespace driftline
