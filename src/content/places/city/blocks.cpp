/*
 * Fills one city block according to its kind. A car park is painted straight onto the ground; the
 * other kinds first get a pavement with street furniture, then buildings or a lawn inside the area
 * that the pavement leaves. Positions along an edge come from SidesOf, where a share from 0 to 1
 * runs along the side and a negative distance leads into the block. Random choices draw from the
 * one source in the scenery, so an added or moved draw changes what is placed after it.
 */
#include "content/places/city/blocks.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/places/city/buildings.h"
#include "content/places/city/streets.h"
#include "content/places/props.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"

namespace driftline {

namespace {

using props::Foliage;

constexpr float pathWidth = 7.0f;
constexpr float plazaRadius = 12.0f;
constexpr float fountainRadius = 4.6f;
/// Up to the upper basin. Its rim stands lower than a bumper, and a solid no taller is a ramp at speed.
constexpr float fountainHeight = 2.3f;

/// The lots of an even grid that touch the area's edge.
std::vector<Rect> OuterLots(const Rect& area, int perSide) {
    const Vec2 size = area.size / static_cast<float>(perSide);
    std::vector<Rect> lots;
    for (int row = 0; row < perSide; ++row) {
        for (int column = 0; column < perSide; ++column) {
            // True for the first or last row or column. With 3 per side this keeps 8 lots and
            // leaves the middle open; with 2 it keeps all 4.
            if (std::min(row, column) == 0 || std::max(row, column) == perSide - 1) {
                lots.push_back(
                    {area.corner + Scaled(size, {static_cast<float>(column), static_cast<float>(row)}),
                     size});
            }
        }
    }
    return lots;
}

void Plant(Scenery& scenery, const Prop& plant, Vec3 position, float scale = 1.0f) {
    // The height is replaced, so callers may pass points at any level. A scale of 1.35 comes out
    // between about 1.15 and 1.55.
    scenery.Add(plant, position.WithY(kerbHeight), scenery.chance.Range(0.0f, 360.0f),
                scale * scenery.chance.Range(0.85f, 1.15f));
}

Prop AnyTree(RandomSource& chance) {
    // The upper end of a whole-number range is left out, so the cast gets 0 to 3 and relies on
    // Foliage having those four values.
    return chance.Chance(0.2f) ? props::Pine() : props::Tree(static_cast<Foliage>(chance.Range(0, 4)));
}

void FurnishPavement(Scenery& scenery, const Rect& area) {
    RandomSource& chance = scenery.chance;
    // Picked once, before the loop, so that a block has one kind of street tree: green and lime
    // two times in five each, blossom one in five.
    const Prop tree = props::Tree(chance.Pick(
        std::array{Foliage::Green, Foliage::Green, Foliage::Lime, Foliage::Lime, Foliage::Blossom}));
    for (const Side& side : SidesOf(area, kerbHeight)) {
        for (const float share : {0.27f, 0.73f}) {
            props::AddStreetLamp(scenery, side.At(share, -0.7f), side.yaw);
        }
        // Between the lamps: on a side 60 long, lamps stand at 16.2 and 43.8 and trees at 23.4 and
        // 36.6, which leaves the middle free for a bench or shelter.
        for (const float share : {0.39f, 0.61f}) {
            Plant(scenery, tree, side.At(share, -1.4f));
        }
        scenery.Add(chance.Chance(0.5f) ? props::Hydrant() : props::LitterBin(), side.At(0.8f, -0.9f));
        if (chance.Chance(0.4f)) {
            scenery.Add(chance.Chance(0.3f) ? props::BusShelter() : props::Bench(), side.At(0.5f, -1.8f),
                        side.yaw);
        }
    }
}

void AddGardens(Scenery& scenery, const Rect& lawn) {
    RandomSource& chance = scenery.chance;
    for (const Rect& lot : OuterLots(lawn, 3)) {
        AddHouse(scenery, Inset(lot, chance.Range(2.6f, 3.4f)));
        // Bush and tree stand in opposite corners, 1.4 and 1.0 in from the lot's edge. The house
        // keeps at least 2.6 away, so neither starts inside its walls.
        Plant(scenery, props::Bush(), OnGround(Inset(lot, 1.4f).corner));
        Plant(scenery, AnyTree(chance), OnGround(Inset(lot, 1.0f).FarCorner()));
    }
    MeshBuilder hedges;
    for (const Side& side : SidesOf(lawn, kerbHeight + 0.4f)) {
        // Each hedge covers 0.26 of the side, so the three span 0.03 to 0.29, 0.37 to 0.63 and
        // 0.71 to 0.97, with gaps between. The extra 0.4 of height above is half the box, which
        // puts its foot on the lawn.
        for (const float share : {0.16f, 0.5f, 0.84f}) {
            hedges.Add(shapes::Box({side.length * 0.26f, 0.8f, 0.7f}), palette::leaves, side.At(share, -0.5f),
                       Quat::Yaw(side.yaw));
        }
    }
    scenery.Add(hedges.Share(), MatteMaterial(), {}, sight::furniture);
}

void AddFountain(Scenery& scenery, Vec3 foot) {
    scenery.Add(props::Fountain(), foot);
    AddConvexCollider(scenery.Root().AddChild("Fountain", foot + Vec3::up * (fountainHeight * 0.5f)),
                      std::make_shared<Mesh>(shapes::Cylinder(fountainRadius, fountainHeight)));
    scenery.Root()
        .AddChild("Spray", foot + Vec3::up * 3.7f, Quat::Euler(-90.0f, 0.0f, 0.0f))
        .Add<ParticleEmitter>([](ParticleEmitter& spray) {
            spray.material = SmokeMaterial();
            spray.emissionRate = 30.0f;
            spray.startLifetime = 1.5f;
            spray.startSpeed = 5.5f;
            spray.startSize = 0.45f;
            spray.startColor = Color::Hex(0xE4F6FF);
            spray.growth = 2.0f;
            // Against a start speed of 5.5, this turns a drop back after about 0.6 seconds and 1.7
            // of height; at the end of its 1.5 seconds it is about 1.9 below where it began.
            spray.acceleration = Vec3::down * 9.0f;
            spray.visibleTo = sight::furniture;
        });
}

void AddPark(Scenery& scenery, const Rect& lawn) {
    const Vec3 middle = OnGround(lawn.Center(), kerbHeight);
    MeshBuilder paths;
    paths.Add(shapes::Disc(plazaRadius, 24), palette::sand, middle);
    for (const Side& side : SidesOf(lawn, kerbHeight)) {
        // The path runs 1 into the plaza. Its end corners, 3.5 to either side, are then about 11.5
        // from the middle, still under the disc of radius 12, so no notch shows.
        AddLine(paths, side.At(0.5f), middle + side.outward * (plazaRadius - 1.0f), pathWidth, palette::sand);
        const float benchYaw = side.yaw + 45.0f;
        scenery.Add(props::Bench(), middle + Quat::Yaw(benchYaw) * Vec3::forward * (plazaRadius + 0.6f),
                    benchYaw + 180.0f);
        // x is the share along the side and y the depth into the lawn. Nothing is planted between
        // 0.40 and 0.66, which keeps the path at 0.5 open.
        for (const Vec2 spot :
             {Vec2{0.1f, 4.0f}, {0.24f, 7.0f}, {0.36f, 3.5f}, {0.66f, 5.0f}, {0.76f, 10.0f}}) {
            Plant(scenery, AnyTree(scenery.chance), side.At(spot.x, -spot.y), 1.35f);
            Plant(scenery, props::Bush(), side.At(spot.x + 0.04f, -1.2f));
        }
    }
    scenery.AddMarkings(paths, sight::tree);
    AddFountain(scenery, middle);
}

/// Level with the road and all but empty: room to drift.
void AddCarPark(Scenery& scenery, const Rect& area) {
    constexpr float bayDepth = 5.5f;
    const Vec3 middle = OnGround(area.Center());
    MeshBuilder paint;
    for (const Side& side : SidesOf(Inset(area, 1.0f))) {
        AddLine(paint, side.At(0.0f), side.At(1.0f), 0.3f, palette::yellow, 1.5f, 1.0f);
        // A single dashed line draws the bay dividers: it is as wide as a bay is deep, with dashes
        // of 0.14 and gaps of 2.6. Its centre is 3.75 in, so the dividers reach from 1 to 6.5.
        AddLine(paint, side.At(0.2f, -1.0f - bayDepth * 0.5f), side.At(0.81f, -1.0f - bayDepth * 0.5f),
                bayDepth, palette::white, 0.14f, 2.6f);
        props::AddStreetLamp(scenery, side.At(0.0f, -0.5f), side.yaw + 135.0f);
    }
    paint.Add(shapes::Disc(14.0f, 40, 13.6f), palette::white, middle);
    // This ring ends at 2.8, exactly where the grass disc begins, so the two do not overlap at the
    // same height.
    paint.Add(shapes::Disc(4.2f, 24, 2.8f), palette::accent, middle);
    paint.Add(shapes::Disc(2.8f, 24), palette::grass, middle);
    scenery.AddMarkings(paint);
    scenery.Add(props::Palm(), middle, 0.0f, 1.4f);
}

}  // namespace

void AddBlock(Scenery& scenery, const CityBlock& block) {
    if (block.kind == BlockKind::CarPark) {
        AddCarPark(scenery, block.area);
        return;
    }
    const bool isGreen = block.kind == BlockKind::Park || block.kind == BlockKind::Houses;
    const Rect inside = Inset(block.area, pavementWidth);
    AddPavement(scenery, block.area, isGreen ? Ground::Grass : Ground::Asphalt);
    FurnishPavement(scenery, block.area);
    if (block.kind == BlockKind::Towers) {
        for (const Rect& lot : OuterLots(inside, 2)) {
            AddTower(scenery, Inset(lot, 1.5f));
        }
    } else if (block.kind == BlockKind::Shops) {
        for (const Rect& lot : OuterLots(inside, 3)) {
            // The whole inner area goes along with the lot, so that the house can tell its street
            // sides from those towards its neighbours.
            AddShopHouse(scenery, lot, inside);
        }
    } else if (block.kind == BlockKind::Houses) {
        AddGardens(scenery, inside);
    } else {
        // Parks arrive here as the remaining case, and so would a kind newly added to BlockKind.
        AddPark(scenery, inside);
    }
}

}  // namespace driftline
