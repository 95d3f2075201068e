/*
 * Fills the yard's lanes: lines and signs, the trailer bay, the repair station, the spike strip,
 * the crates and the crash wall, with AddCrashMachines adding the rest. The things standing in
 * lanes take their pose from Lane::Site and are built in its local frame, where forward leads away
 * from the straight and negative z is the side an arriving driver sees. The ground markings are
 * gathered in one builder, so LayPaint has to follow the last of them.
 */
#include "content/scenes/proving_ground/yard.h"

#include "content/cars/trailer.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/places/outdoors.h"
#include "content/scenes/proving_ground/parts.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/props/world_props.h"

namespace driftline::proving_ground {
namespace {

constexpr float laneWidth = 7.0f;

void MarkLane(MeshBuilder& paint, const Lane& lane) {
    const float entry = yard.FarCorner().x - 1.0f;
    // The lines run from the entry to 8 m past the thing in the lane. For the crash wall, at a
    // depth of 60, they end at x = -68.
    const float length = lane.depth + entry + 8.0f;
    for (const float side : {-1.0f, 1.0f}) {
        Paint(paint, {entry - length / 2.0f, lane.z + side * laneWidth / 2.0f}, {length, 0.2f},
              palette::yellow);
    }
    std::string text(lane.name);
    std::ranges::transform(text, text.begin(), [](char letter) { return std::toupper(letter); });
    // Turned halfway, so that it reads from the straight and from the lane.
    AddSign(text, {entry - 5.0f, 0.0f, lane.z + laneWidth}, Lane::heading + 40.0f);
}

void AddTrailerBay(MeshBuilder& paint) {
    TrailerTemplate().Place({.worldPose = Pose{trailerPlace, Quat::Yaw(trailerHeading)}});
    for (const float side : {-1.0f, 1.0f}) {
        // With the trailer at x = -30 the lines run from -33 to -13, and they are 2.6 m apart.
        // They show a driver the path to reverse along.
        Paint(paint, {trailerPlace.x + 7.0f, trailerPlace.z + side * 1.3f}, {20.0f, 0.15f});
    }
    AddSign("BACK UP TO HITCH", trailerPlace + Vec3{0.0f, 0.0f, 7.0f}, Lane::heading);
}

void AddRepairStation() {
    constexpr Vec3 bay{8.0f, 4.6f, 9.0f};
    constexpr Vec3 pillar{0.5f, bay.y, 0.5f};
    SceneObject& station = SceneObject::Create("RepairStation", lanes::repair.Site());
    MeshBuilder building;
    for (const float z : {-bay.z / 2.0f, bay.z / 2.0f}) {
        // AddPair draws the pillar on both sides of x at once, while the colliders have to be
        // placed one by one.
        building.AddPair(shapes::BevelledBox(pillar, 0.06f), palette::white, {bay.x / 2.0f, bay.y / 2.0f, z});
        for (const float x : {-bay.x / 2.0f, bay.x / 2.0f}) {
            AddBoxCollider(station.AddChild("Pillar"), pillar, {x, bay.y / 2.0f, z});
        }
    }
    building.Add(shapes::BevelledBox({bay.x + 1.6f, 1.2f, bay.z + 1.6f}, 0.15f), palette::green,
                 Vec3::up * (bay.y + 0.6f));
    building.AddPair(shapes::BevelledBox({0.7f, 1.3f, 2.2f}, 0.06f), palette::red,
                     {bay.x / 2.0f + 0.1f, 0.65f, 0.0f});
    AddStaticMesh(station, building.Share(), SatinMaterial());
    // The roof's front face is at -5.3 and the letters at -5.35, just clear of it.
    AddLettering(station, "REPAIR", {0.0f, bay.y + 0.6f, -bay.z / 2.0f - 0.85f}, 10.0f);

    // The layers are kept apart in height so that they do not flicker: road paint at 0.012, the
    // green at 0.02 and the cross at 0.04. The two bars of the cross share a height, which does
    // not show because they have the same colour.
    MeshBuilder pad;
    pad.Add(shapes::Plane({6.0f, 7.0f}), palette::green, Vec3::up * 0.02f);
    pad.Add(shapes::Plane({0.9f, 3.2f}), palette::white, Vec3::up * 0.04f);
    pad.Add(shapes::Plane({3.2f, 0.9f}), palette::white, Vec3::up * 0.04f);
    AddStaticMesh(station.AddChild("Pad"), pad.Share(), UnlitMaterial());

    SceneObject& zone = station.AddChild("Zone");
    zone.SetLayer(Layers::ignoreRaycast);
    // Narrower and shorter than the bay, 4 m of its 9, so a car has to be well between the pillars
    // before it touches the zone.
    AddBoxCollider(zone, {bay.x - 1.0f, 3.0f, 4.0f}, Vec3::up * 1.5f).SetTrigger(true);
    zone.Add<VKTA_RepairStation>();
}

// Its box is deeper than it looks, so that no wheel gets past between two steps.
void AddSpikeStrip() {
    constexpr int links = 14;
    // The strip leaves 0.3 m free at each side of the lane: 6.4 m over 14 links is about 0.46 m a
    // link.
    constexpr float link = (laneWidth - 0.6f) / links;
    SceneObject& strip = SceneObject::Create("SpikeStrip", lanes::spikes.Site());
    strip.SetLayer(Layers::ignoreRaycast);
    MeshBuilder look;
    for (int i = 0; i < links; ++i) {
        // Centres the row on the lane: the first link is at -6.5 link widths and the last at +6.5.
        const float x = (static_cast<float>(i) + 0.5f - links / 2.0f) * link;
        look.Add(shapes::Box({link, 0.05f, 0.9f}), i % 2 == 0 ? palette::yellow : palette::rubber,
                 {x, 0.025f, 0});
        for (const float z : {-0.25f, 0.25f}) {
            look.Add(shapes::Cone(0.07f, 0.0f, 0.26f, 4), palette::chrome, {x, 0.18f, z});
        }
    }
    AddStaticMesh(strip, look.Share(), SatinMaterial());
    // Reaches from 0.2 m below the ground to 2.2 m above it, and is 1.4 m deep where the links are
    // 0.9.
    AddBoxCollider(strip, {links * link, 2.4f, 1.4f}, Vec3::up * 1.0f);
    strip.Add<VKTA_SpikeStrip>();
}

MeshPtr CrateMesh(float side) {
    constexpr float batten = 0.12f;
    MeshBuilder crate;
    crate.Add(shapes::Box(Vec3::one * (side - 0.06f)), palette::sand);
    // Four upright battens, repeated for each of the three axes, make the twelve edges of the
    // cube. The turn has to be applied to the position as well as to the batten, or the battens
    // would not lie on the edges.
    for (const Quat turn : {Quat::identity, Quat::Euler(90, 0, 0), Quat::Euler(0, 0, 90)}) {
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
            // Drawn in by half a batten, so that the outer faces are flush with the crate's full
            // size. The box inside is 0.03 smaller on each face, which leaves the battens raised.
            const Vec3 edge = Vec3{corner.x, 0.0f, corner.y} * (side - batten) / 2.0f;
            crate.Add(shapes::Box({batten, side, batten}), palette::wood, turn * edge, turn);
        }
    }
    return crate.Share();
}

void AddCratePyramid() {
    constexpr int rows = 4;
    constexpr float side = 1.0f;
    // One mesh serves all ten crates, 4 + 3 + 2 + 1.
    const MeshPtr mesh = CrateMesh(side);
    const Pose site = lanes::crates.Site();
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < rows - row; ++i) {
            // Steps of 1.1 m leave a gap of 0.1 between crates 1 m wide. The lowest row stands at
            // -1.65, -0.55, 0.55 and 1.65, and the next at -1.1, 0 and 1.1, so each crate rests on
            // two. The heights make the rows touch exactly, with no drop when physics starts.
            const Vec3 place{static_cast<float>(2 * i + row + 1 - rows) * 0.55f,
                             static_cast<float>(row) + 0.5f, 0.0f};
            SceneObject& crate = SceneObject::Create("Crate", {site.ToWorld(place * side), site.rotation});
            AddMesh(crate, mesh, MatteMaterial());
            AddBoxCollider(crate, Vec3::one * side);
            auto& body = crate.Add<RigidBody>();
            body.mass = 20.0f;
            body.interpolate = true;
            crate.Add<VKTA_Prop>();
        }
    }
}

void AddCrashWall() {
    constexpr Vec3 size{16.0f, 3.2f, 3.0f};
    constexpr int columns = 16;
    constexpr float square = size.x / columns;
    SceneObject& wall = SceneObject::Create("CrashWall", lanes::wall.Site());
    MeshBuilder look;
    look.Add(shapes::BevelledBox(size, 0.08f), palette::concrete, Vec3::up * size.y / 2.0f);
    for (int i = 0; i < 2 * columns; ++i) {
        const int row = i / columns;
        // Two rows of 1 m squares, centred at 0.6 and 1.6, so the band covers 0.1 to 2.1 m of the
        // wall. It hangs 0.03 in front of the face that cars hit.
        const Vec3 place{(static_cast<float>(i % columns) + 0.5f) * square - size.x / 2.0f,
                         (static_cast<float>(row) + 0.6f) * square, -size.z / 2.0f - 0.03f};
        // There is an even number of columns, so i alone would give both rows the same colours and
        // make stripes. Adding the row shifts the second by one square.
        look.Add(shapes::Card({square, square}), (i + row) % 2 == 0 ? palette::yellow : palette::rubber,
                 place);
    }
    AddStaticMesh(wall, look.Share(), MatteMaterial());
    AddBoxCollider(wall, size, Vec3::up * size.y / 2.0f);
}

}  // namespace

void AddYard() {
    MeshBuilder paint;
    for (const Lane& lane : lanes::all) {
        MarkLane(paint, lane);
    }
    AddTrailerBay(paint);
    LayPaint(paint);
    AddRepairStation();
    AddSpikeStrip();
    AddCratePyramid();
    AddCrashMachines();
    AddCrashWall();
}

}  // namespace driftline::proving_ground
