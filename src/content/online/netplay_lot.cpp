/*
 * Builds the lot's scenery and gives back the Place with its spawn points. Surroundings and
 * islands go straight into the scenery, while the painted lines of circles, start straight and
 * grid are gathered in one MeshBuilder and added once at the end. The start line, the palms and
 * the grid are all measured from gridFront, so moving it moves them together.
 */
#include "content/online/netplay_lot.h"

#include "content/kit/daylight.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/places/outdoors.h"
#include "content/places/props.h"
#include "engine/physics/collider.h"

namespace driftline {
namespace {

constexpr Rect lot{{-100.0f, -60.0f}, {200.0f, 180.0f}};
// A negative inset enlarges: the meadow reaches 70 beyond the lot on each side.
constexpr Rect meadow = Inset(lot, -70.0f);
constexpr Vec3 islands[] = {{-30.0f, 0.0f, 40.0f}, {30.0f, 0.0f, 40.0f}};
constexpr float islandRadius = 9.0f;
constexpr int gridPlaces = 8;
constexpr Vec2 gridPitch{5.0f, 9.0f};
constexpr float gridFront = -22.0f;

void AddCircle(MeshBuilder& markings, Vec3 centre, float radius, Color color) {
    constexpr int dashes = 36;
    for (int dash = 0; dash < dashes; ++dash) {
        const auto at = [&](float step) {
            // A whole step is 360 / 36 = 10 degrees. Each dash covers 0.6 of it, which leaves 6
            // degrees of paint and 4 of gap.
            return centre + Quat::Yaw(step * 360.0f / dashes) * Vec3::forward * radius;
        };
        AddLine(markings, at(static_cast<float>(dash)), at(static_cast<float>(dash) + 0.6f), 0.35f, color);
    }
}

void AddIsland(Scenery& scenery, Vec3 centre, props::Foliage foliage) {
    MeshBuilder island;
    island.Add(shapes::Cylinder(islandRadius, 0.3f, 28), palette::pavement, centre);
    // Narrower by 0.6 and slightly taller than the pavement, so a kerb shows around the grass and
    // the two tops do not coincide.
    island.Add(shapes::Cylinder(islandRadius - 0.6f, 0.36f, 28), palette::grass, centre);
    scenery.AddGround(island, MatteMaterial());
    // The child object already stands at the centre, so its mesh is not offset as the visible ones
    // are. It has 16 sides instead of 28, as a collider needs less detail.
    AddConvexCollider(scenery.Root().AddChild("Island", centre),
                      std::make_shared<Mesh>(shapes::Cylinder(islandRadius, 0.3f, 16)));
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        scenery.Add(props::Tree(foliage), centre + Quat::Yaw(yaw) * Vec3::forward * 3.5f, yaw, 1.2f);
    }
}

/// A chequered line ahead of the grid, and an avenue of palms that leads from it to the islands.
void AddStartStraight(Scenery& scenery, MeshBuilder& markings) {
    constexpr int halfWidth = 13;
    constexpr float lineAt = gridFront + 6.0f;
    for (int row = 0; row < 3; ++row) {
        // The start shifts by one on odd rows, which makes the chequer: rows 0 and 2 begin at -13,
        // row 1 at -12, and each row then paints every second square.
        for (int column = row % 2 - halfWidth; column < halfWidth; column += 2) {
            const Vec3 square{static_cast<float>(column), 0.0f, lineAt + static_cast<float>(row)};
            AddLine(markings, square, square + Vec3::right, 1.0f, palette::white);
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 back{side * (halfWidth + 1.0f), 0.0f, gridFront - 16.0f};
        const Vec3 front = back + Vec3::forward * 42.0f;
        AddLine(markings, back, front, 1.0f, palette::accent, 2.0f, 2.0f);
        // Starts 2 further on than the accent line, so its white dashes fill the gaps of that one
        // and the two make a striped kerb.
        AddLine(markings, back + Vec3::forward * 2.0f, front, 1.0f, palette::white, 2.0f, 2.0f);
        for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            const Vec3 foot = Lerp(back, front, share) + Vec3::right * (side * 2.5f);
            MeshBuilder bed;
            bed.Add(shapes::Cylinder(1.4f, 0.08f, 12), palette::grass, foot);
            scenery.AddGround(bed, MatteMaterial());
            scenery.Add(props::Palm(), foot, share * 300.0f);
        }
    }
}

Place AddGrid(MeshBuilder& markings) {
    Place place;
    for (int number = 0; number < gridPlaces; ++number) {
        // Eight places make two rows of four. Number 5 is in row 1, second from the left: x = (1 -
        // 1.5) * 5 = -2.5 and z = -22 - 9 = -31.
        const int row = number / 4;
        const Vec3 middle{(static_cast<float>(number % 4) - 1.5f) * gridPitch.x, 0.0f,
                          gridFront - static_cast<float>(row) * gridPitch.y};
        const Vec3 left = middle + Vec3{-1.7f, 0.0f, 3.0f};
        const Vec3 right = middle + Vec3{1.7f, 0.0f, 3.0f};
        AddLine(markings, left, right, 0.2f, palette::white);
        for (const Vec3 corner : {left, right}) {
            AddLine(markings, corner, corner + Vec3::back * 2.0f, 0.2f, palette::white);
        }
        // The car stands at the middle of its box, 3 behind the painted front line. The order of
        // the points is the order of the numbers, front row first.
        place.spawnPoints.push_back({middle});
    }
    return place;
}

void AddSurroundings(Scenery& scenery) {
    MeshBuilder lawn;
    // The lawn runs on beneath the lot, so it lies 0.1 lower to keep the grass from showing
    // through the asphalt.
    AddLevel(lawn, Inset(lot, -900.0f), -0.1f, palette::grass);
    scenery.AddGround(lawn, MatteMaterial());
    AddFenceAround(lot);
    AddGroves(
        meadow, 70, [](Vec2 point) { return !Inset(lot, -8.0f).Contains(point); }, scenery.chance);
    AddHills(lot.Center(), {380.0f, 360.0f}, scenery.chance);
    for (const Side& side : SidesOf(Inset(lot, 2.0f))) {
        for (const float share : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            props::AddStreetLamp(scenery, side.At(share), side.yaw + 180.0f);
        }
    }
}

}  // namespace

Place BuildNetplayLot() {
    AddDaylight();
    Scenery scenery("Lot", TimeOfDay::Day);
    scenery.AddAsphalt(lot);
    AddSurroundings(scenery);

    MeshBuilder markings;
    for (const Vec3 centre : islands) {
        AddIsland(scenery, centre, centre.x < 0.0f ? props::Foliage::Blossom : props::Foliage::Autumn);
        AddCircle(markings, centre, 18.0f, palette::white);
        // The islands are 60 apart, so two circles of radius 29 leave 2 between them where the
        // loops of the eight meet.
        AddCircle(markings, centre, 29.0f, palette::yellow);
    }
    AddStartStraight(scenery, markings);
    Place place = AddGrid(markings);
    scenery.AddMarkings(markings, infinity);
    return place;
}

}  // namespace driftline
