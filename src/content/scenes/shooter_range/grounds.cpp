/*
 * Lays out the yard: floors by material, painted markings, the boundary, the backstop, signposts
 * and the woods and meadow outside. BuildRangeGrounds hangs the parts on one object at the origin,
 * so their coordinates are world coordinates, while the landscape goes into a Scenery of its own.
 * Walking height is y 0 across the yard, and paint, posts and walls count on it. The yard's
 * corners feed the floors, the boundary and the landscape, so these move together when the corners
 * change.
 */
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/places/outdoors.h"
#include "content/places/props.h"
#include "content/scenes/shooter_range/areas.h"
#include "content/scenes/shooter_range/blocks.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "shooter/conventions.h"

namespace driftline {
namespace {

using namespace fennic;

/// On the ground plane: x and z.
constexpr Vec2 yardLow{-34.0f, -14.0f};
constexpr Vec2 yardHigh{38.0f, 205.0f};
// Where the wooden deck ends. The concrete strip in front starts here too, and so does the white
// line.
constexpr float deckEdge = 3.0f;
constexpr Color mud = Color::Hex(0x86664A);
constexpr Color planks = Color::Hex(0xC29564);

// A rectangle of ground whose layer tells what it is made of. Neighbours share edges, so moving
// one edge means moving it in each floor that touches it: x -14 bounds the deck, the strip, the
// mud and the concrete to the left.
struct Floor {
    Vec2 low;
    Vec2 high;
    int layer;
    Color color;
};

/// They tile the yard without overlapping: even a thin step would make a running player hop.
constexpr Floor floors[] = {
    {yardLow, {-14.0f, 20.0f}, surface::ground, palette::concrete},
    {{-14.0f, yardLow.y}, {14.0f, deckEdge}, surface::wood, planks},
    {{14.0f, yardLow.y}, {yardHigh.x, 10.0f}, surface::ground, palette::concrete},
    {{-14.0f, deckEdge}, {14.0f, 10.0f}, surface::ground, palette::concrete},
    {{-14.0f, 10.0f}, {-2.0f, 20.0f}, surface::mud, mud},
    {{-2.0f, 10.0f}, {2.0f, 26.0f}, surface::ground, palette::asphalt},
    {{2.0f, 10.0f}, {14.0f, 26.0f}, surface::metal, palette::steel},
    {{yardLow.x, 20.0f}, {-2.0f, 26.0f}, surface::grass, palette::grass},
    {{14.0f, 10.0f}, {yardHigh.x, 26.0f}, surface::grass, palette::grass},
    {{yardLow.x, 26.0f}, yardHigh, surface::grass, palette::grass},
};

void AddFloor(SceneObject& grounds, const Floor& floor) {
    const Vec2 middle = (floor.low + floor.high) * 0.5f;
    const Vec2 size = floor.high - floor.low;
    SceneObject& tile = grounds.AddChild("Floor", {middle.x, 0.0f, middle.y});
    tile.SetLayer(floor.layer);
    AddStaticMesh(tile, MeshBuilder().Add(shapes::Plane(size), floor.color).Share(), GroundMaterial())
        .castsShadows = false;
    // The box is 2 m thick and sunk by 1 m, which puts its top exactly at y 0 with the drawn
    // plane, and its depth helps to stop fast bodies from falling through.
    AddBoxCollider(tile, {size.x, 2.0f, size.y}, Vec3::down);
}

void AddMarkings(SceneObject& grounds) {
    // Joints every 0.8 m, from -13.6 to 13.6, which keeps them within the deck's 14 m on either
    // side.
    for (int joint = -17; joint <= 17; ++joint) {
        const float x = static_cast<float>(joint) * 0.8f;
        AddPaint(grounds, {x - 0.012f, yardLow.y}, {x + 0.012f, deckEdge}, 0.0f, planks * 0.7f);
    }
    for (const float x : {5.0f, 8.0f, 11.0f}) {
        AddPaint(grounds, {x - 0.03f, 10.0f}, {x + 0.03f, 26.0f}, 0.0f, palette::steel * 0.75f);
    }
    for (const float z : {12.0f, 15.0f, 18.0f}) {
        AddPaint(grounds, {-0.08f, z}, {0.08f, z + 1.5f}, 0.0f, palette::white);
    }
    AddPaint(grounds, {-14.0f, deckEdge}, {14.0f, deckEdge + 0.2f}, 0.0f, palette::white);
    AddPaint(grounds, {-14.0f, 9.7f}, {14.0f, 10.0f}, 0.0f, palette::yellow);
    for (const int metres : {20, 30, 40, 50}) {
        const auto z = static_cast<float>(metres);
        // Distances count from the origin, where the player starts. The title is a view of a
        // temporary string that lives only until this call ends, so the text must not be kept as a
        // view.
        AddBoard(grounds, {{-15.5f, 1.5f, z}}, {2.4f, 1.1f}, {std::to_string(metres) + " m"});
        AddBlock(grounds, {-15.6f, 0.0f, z + 0.1f}, {-15.4f, 1.5f, z + 0.3f}, surface::wood, palette::wood);
    }
}

/// A wall to see, and above it one that nobody sees and that offers no hold.
void AddBoundary(SceneObject& grounds) {
    // The walls stand just outside the yard. The two long ones run 1 m past it at both ends to
    // fill the corners, and the short ones fit between them, so no two overlap.
    const std::pair<Vec2, Vec2> sides[] = {
        {yardLow - Vec2::one, {yardLow.x, yardHigh.y + 1.0f}},
        {{yardHigh.x, yardLow.y - 1.0f}, yardHigh + Vec2::one},
        {{yardLow.x, yardLow.y - 1.0f}, {yardHigh.x, yardLow.y}},
        {{yardLow.x, yardHigh.y}, {yardHigh.x, yardHigh.y + 1.0f}},
    };
    constexpr float wallHeight = 2.6f;
    constexpr float ceiling = 200.0f;
    for (const auto& [low, high] : sides) {
        SceneObject& wall = AddBlock(grounds, {low.x, -0.2f, low.y}, {high.x, wallHeight, high.y},
                                     surface::metal, palette::pavement);
        const Vec3 footprint{high.x - low.x, 0.0f, high.y - low.y};
        AddTrim(wall, MeshBuilder().Add(shapes::Box(footprint + Vec3{0.06f, 0.4f, 0.06f}), palette::accent,
                                        Vec3::up * 0.8f));
        // Counted from the middle of the visible wall, at 1.2, so it spans 1.2 to 201.2. The
        // overlap with the wall's upper part leaves no gap between them.
        SceneObject& barrier = wall.AddChild("Barrier", Vec3::up * (ceiling * 0.5f));
        barrier.SetLayer(Layers::ignoreRaycast);
        AddBoxCollider(barrier, footprint.WithY(ceiling));
    }
}

// An earth bank rising to 4.5 m behind the targets, with a plank wall 1 m higher at its back. The
// name board has no hint, so its letters are 0.6 of 3.8 m, or 2.28 m, and can be read from about
// 319 m.
void AddBackstop(SceneObject& grounds) {
    AddSlope(grounds, {-20.0f, 0.0f, 56.0f}, {16.0f, 4.5f, 64.0f}, surface::mud, mud);
    AddBlock(grounds, {-20.0f, 0.0f, 64.0f}, {16.0f, 5.5f, 65.0f}, surface::wood, palette::wood);
    AddBoard(grounds, {{-2.0f, 7.6f, 64.2f}}, {24.0f, 3.8f}, {"DRIFTLINE RANGE", {}, palette::accent});
}

void AddWayfinding(SceneObject& grounds) {
    const std::pair<float, SignText> boards[] = {
        {-1.0f, {"Compound", "Doors, power-ups, capture", palette::cyan}},
        {1.0f, {"Parkour", "Run, slide, jump and dash", palette::orange}}};
    for (const auto& [side, text] : boards) {
        // The side mirrors both place and turn, so each board faces back toward the start. The
        // posts sit 1.3 below its middle at 3 m and are 3.4 long, which brings their feet to the
        // ground.
        SceneObject& sign =
            AddBoard(grounds, {{side * 13.0f, 3.0f, 13.0f}, Quat::Yaw(side * 40.0f)}, {3.8f, 1.3f}, text);
        AddTrim(sign,
                MeshBuilder().AddPair(shapes::Cylinder(0.07f, 3.4f), palette::steel, {1.5f, -1.3f, 0.17f}));
    }
}

void PlantWoods(Scenery& scenery, const Rect& yard) {
    constexpr float metresPerTree = 5.0f;
    // Pine is listed twice to make it twice as likely as either of the other trees.
    const Prop trees[] = {props::Pine(), props::Pine(), props::Tree(props::Foliage::Green),
                          props::Tree(props::Foliage::Lime)};
    for (const Side& side : SidesOf(yard)) {
        // Stops short of the side's end, since that corner is the start of another side. A side of
        // 72 m gets 15 trees, at 0 to 70, each 4 to 18 m outside the yard.
        for (float along = 0.0f; along < side.length; along += metresPerTree) {
            const Vec3 foot = side.At(along / side.length, scenery.chance.Range(4.0f, 18.0f));
            scenery.Add(scenery.chance.Pick(trees), foot, along * 40.0f, scenery.chance.Range(1.2f, 2.0f));
        }
    }
}

void AddLandscape() {
    constexpr Rect yard{yardLow, yardHigh - yardLow};
    Scenery scenery("RangeLandscape", TimeOfDay::Day);
    MeshBuilder meadow;
    for (const Side& side : SidesOf(yard)) {
        // Each quad starts at the yard's edge, so grass never lies in the same plane as the
        // floors. The outer edge is 400 m out and 400 m longer at both ends, so neighbouring quads
        // meet along the diagonals and leave no hole at the corners.
        meadow.Quad(side.At(0.0f, 400.0f) - side.along * 400.0f, side.At(0.0f), side.At(1.0f),
                    side.At(1.0f, 400.0f) + side.along * 400.0f, palette::grass);
    }
    scenery.AddGround(meadow, GroundMaterial());
    PlantWoods(scenery, yard);
    // Draws from the same chance as the woods, so a change in the number of draws there also
    // changes the hills.
    AddHills(yard.Center(), {230.0f, 290.0f}, scenery.chance);
}

}  // namespace

void BuildRangeGrounds() {
    SceneObject& grounds = SceneObject::Create("RangeGrounds");
    for (const Floor& floor : floors) {
        AddFloor(grounds, floor);
    }
    AddMarkings(grounds);
    AddBoundary(grounds);
    AddBackstop(grounds);
    AddWayfinding(grounds);
    AddLandscape();
}

}  // namespace driftline
