/*
 * Surrounds a rectangle of land with water, a low wall, and scattered islets and boats. AddCoast
 * lays the sea and the wall first, then walks the sides of the land and places things outward from
 * each edge. The random sizes and places come from the one stream in scenery.chance, so an added,
 * removed or moved draw changes what is placed after it.
 */
#include "content/places/coast.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/places/props.h"
#include "engine/core/noise.h"

namespace driftline {

namespace {

constexpr float seaReach = 1200.0f;
constexpr float rippleMetres = 40.0f;
constexpr float parapetHeight = 0.95f;
constexpr float parapetThickness = 0.7f;

MaterialPtr SeaMaterial() {
    Texture ripples = Texture::Painted(128, 128, [](Vec2 uv) {
        // The noise repeats every 8 units, and the spans sampled here, 8 and 16, are whole
        // multiples of that. Opposite edges of the texture therefore match and its repeats show no
        // seam.
        const float swell = TilingPerlinNoise(uv.x * 8.0f, uv.y * 16.0f, 8);
        return Lerp(palette::water * 0.92f, palette::cyan,
                    0.25f * swell + 0.35f * InverseLerp(0.66f, 0.74f, swell));
    });
    ripples.repeats = true;
    return std::make_shared<Material>(Material{
        .shading = Shading::Glossy,
        .texture = std::make_shared<Texture>(std::move(ripples)),
        .mapsFromAbove = true,
        .uvScale = Vec2::one / rippleMetres,
        .smoothness = 0.75f,
        .reflectivity = 0.04f,
    });
}

/// Four strips around the land, so that no water is drawn under the streets.
void AddSea(Scenery& scenery, const Rect& land) {
    const MaterialPtr water = SeaMaterial();
    MeshBuilder sea;
    for (const Side& side : SidesOf(land, seaLevel)) {
        // The outer edge runs past both ends by as much as it lies out, so neighbouring strips
        // meet along a diagonal at each corner.
        const Vec3 beyond = side.along * seaReach;
        sea.Quad(side.At(0.0f, seaReach) - beyond, side.At(0.0f), side.At(1.0f),
                 side.At(1.0f, seaReach) + beyond);
    }
    scenery.AddGround(sea, water);
}

void AddQuayWall(Scenery& scenery, const Rect& land) {
    MeshBuilder wall;
    for (const Side& side : SidesOf(land)) {
        // Two thicknesses are added to the length so that the walls close the corners. The height
        // is 0.95 + 2.2 = 3.15 m around a middle at -0.625, so the box runs from the water to the
        // parapet's top.
        const Vec3 size{side.length + 2.0f * parapetThickness, parapetHeight - seaLevel, parapetThickness};
        const Vec3 middle = side.At(0.5f, parapetThickness * 0.5f);
        wall.Add(shapes::Box(size), palette::pavement, middle.WithY((parapetHeight + seaLevel) * 0.5f),
                 Quat::Yaw(side.yaw));
    }
    scenery.Add(wall.Share(), MatteMaterial());
}

/// A faceted hill with a beach, one unit in radius and in height.
Mesh Islet(RandomSource& chance) {
    constexpr int around = 11;
    constexpr Vec2 profile[] = {{1.0f, 0.0f}, {0.88f, 0.05f}, {0.62f, 0.42f}, {0.32f, 0.8f}, {0.0f, 1.0f}};
    constexpr Color bands[] = {palette::sand, palette::grass, palette::leaves, palette::grass};
    std::array<std::array<Vec3, around>, std::size(profile)> rings;
    for (int step = 0; step < around; ++step) {
        const float bulge = chance.Range(0.82f, 1.1f);
        for (int ring = 0; ring < Count(rings); ++ring) {
            // The summit has no radius and takes no random height, so its eleven points coincide.
            // The rings cannot cross: 0.42 * 1.2 = 0.504 stays below 0.8 * 0.7 = 0.56.
            const float height = profile[ring].y * (profile[ring].x > 0.0f ? chance.Range(0.7f, 1.2f) : 1.0f);
            rings[ring][step] = Quat::Yaw(360.0f * static_cast<float>(step) / around) *
                                Vec3{0.0f, height, profile[ring].x * bulge};
        }
    }
    MeshBuilder islet;
    for (int ring = 0; ring < Count(bands); ++ring) {
        for (int step = 0; step < around; ++step) {
            const int next = (step + 1) % around;
            islet.Triangle(rings[ring][step], rings[ring][next], rings[ring + 1][step], bands[ring]);
            islet.Triangle(rings[ring][next], rings[ring + 1][next], rings[ring + 1][step],
                           bands[ring] * 0.96f);
        }
    }
    return islet.Build();
}

void AddIslet(Scenery& scenery, Vec3 position, float radius, float height) {
    MeshBuilder islet;
    islet.Add(Islet(scenery.chance), Color::white, position, {}, {radius, height, radius});
    scenery.AddGround(islet, MatteMaterial());
}

}  // namespace

void AddCoast(Scenery& scenery, const Rect& land, float openWater) {
    AddSea(scenery, land);
    AddQuayWall(scenery, land);
    RandomSource& chance = scenery.chance;
    for (const Side& side : SidesOf(land, seaLevel)) {
        for (const float share : {0.05f, 0.38f, 0.62f, 0.9f}) {
            const float radius = chance.Range(55.0f, 95.0f);
            // The bulge in Islet can push a shore out by a tenth of the radius, at most 9.5 m.
            // That leaves it at least 20.5 m beyond the open water, while the boats lie within the
            // first 20 m.
            AddIslet(scenery, side.At(share, openWater + radius + chance.Range(30.0f, 70.0f)), radius,
                     radius * chance.Range(0.3f, 0.6f));
            const Vec3 mooring =
                side.At(share + chance.Range(0.0f, 0.1f), openWater + chance.Range(0.0f, 20.0f));
            scenery.Add(props::Sailboat(), mooring, chance.Range(0.0f, 360.0f));
        }
    }
    const Vec3 rock = SidesOf(land, seaLevel)[2].At(0.5f, openWater + 12.0f);
    AddIslet(scenery, rock, 16.0f, 4.0f);
    // Two metres is half the rock's height, so the lighthouse starts inside the rock and not on
    // its pointed top.
    scenery.Add(props::Lighthouse(), rock + Vec3::up * 2.0f);
}

}  // namespace driftline
