/*
 * Builds the parkour course, a 6 m wide track along +z that climbs from a ramp to a finish 9 m up.
 * Two tables drive most of it: platforms gives the slabs and so the gaps and walls between them,
 * and lessons gives the boards that explain the move ahead. Roofs, the running wall and the arches
 * are placed by hand to fit those numbers, so moving a platform means checking them too.
 * FurnishParkourCourse adds the prize and the distance sign separately, once there is a player.
 */
#include "content/kit/shapes.h"
#include "content/kit/widgets.h"
#include "content/scenes/shooter_range/areas.h"
#include "content/scenes/shooter_range/blocks.h"
#include "content/screens/shooter_compass.h"
#include "content/weapons/pick_ups.h"
#include "shooter/conventions.h"
#include "shooter/extra/read_outs.h"

namespace driftline {
namespace {

using namespace fennic;

constexpr float left = 23.0f;
constexpr float right = 29.0f;
constexpr float middle = (left + right) * 0.5f;
constexpr float slabThickness = 0.7f;
// Room between the floor at startHeight and a low roof: the underside is at 4.5 + 1.25 = 5.75.
constexpr float crawlHeight = 1.25f;
constexpr float startHeight = 4.5f;
// The last platform takes its top from this y, and its z of 192 has to stay between that
// platform's ends, 185 and 200.
constexpr Vec3 finish{middle, 9.0f, 192.0f};

// One stretch of track between two z values, with its walking surface at top. The space to the
// next entry is the obstacle: 24 to 30.5 is a jump of 6.5 m, while at 68, where one ends and the
// next begins, the rise from 4 to 6 is a wall 2 m high.
struct Platform {
    float from;
    float to;
    float top;
    Color color;
    bool isTower = false;  ///< Solid down to the ground, so that its front is a wall.
};

/// The long jump is wider than two jumps at a walk, and the gap by the wall wider than two jumps and any
/// dashes.
constexpr Platform platforms[] = {
    {14.0f, 24.0f, startHeight, palette::orange}, {30.5f, 54.0f, startHeight, palette::teal},
    {56.2f, 68.0f, 4.0f, palette::teal},          {68.0f, 78.0f, 6.0f, palette::blue, true},
    {90.0f, 99.0f, 6.0f, palette::pink},          {145.0f, 155.0f, 5.0f, palette::purple},
    {155.0f, 165.0f, 9.0f, palette::red, true},   {185.0f, 200.0f, finish.y, palette::green, true},
};

struct Lesson {
    float z;
    // Repeats the top of the platform at that z, so both have to change together: z 152 lies on
    // the platform from 145 to 155, whose top is 5.
    float floor;
    SignText text;
};

const Lesson lessons[] = {
    {21.0f, startHeight, {"Sprint", "Hold Shift, then jump", palette::orange}},
    {66.0f, 4.0f, {"Double jump", "Space, and Space again", palette::cyan}},
    {75.0f, 6.0f, {"Long jump", "Sprint, jump late, jump again", palette::cyan}},
    {96.0f, 6.0f, {"Wall run", "Jump alongside and hold W", palette::pink}},
    {152.0f, 5.0f, {"Wall bounce", "Jump at it, then Space again", palette::yellow}},
    {163.0f, 9.0f, {"Dash", "Jump, then middle mouse", palette::yellow}},
};

void AddPlatform(SceneObject& course, const Platform& platform) {
    const float underside = platform.top - slabThickness;
    AddBlock(course, {left, platform.isTower ? 0.0f : underside, platform.from},
             {right, platform.top, platform.to}, surface::metal, platform.color);
    AddPaint(course, {left + 0.4f, platform.from + 0.8f}, {right - 0.4f, platform.to - 0.8f}, platform.top,
             palette::pavement);
    // A slab rests on two legs that end at its underside, 1.5 m in from either end: for the first
    // platform, at z 15.5 and 22.5. A tower is solid and needs none.
    if (!platform.isTower) {
        for (const float z : {platform.from + 1.5f, platform.to - 1.5f}) {
            AddBlock(course, {middle - 1.0f, 0.0f, z - 0.5f}, {middle + 1.0f, underside, z + 0.5f},
                     surface::metal, palette::concrete);
        }
    }
    MeshBuilder arrows;
    const Mesh chevron = shapes::Extrude(
        {{0.0f, 0.6f}, {0.9f, -0.2f}, {0.9f, -0.7f}, {0.0f, 0.1f}, {-0.9f, -0.7f}, {-0.9f, -0.2f}}, 0.05f);
    // The chevron is drawn upright with its tip at +y; the quarter turn lays it flat with the tip
    // toward +z, the way to run.
    for (const float back : {2.2f, 3.6f}) {
        arrows.Add(chevron, platform.color, {middle, platform.top, platform.to - back},
                   Quat::Euler(90.0f, 0.0f, 0.0f));
    }
    AddTrim(course, arrows);
}

void AddRamp(SceneObject& course) {
    // Ends at the first platform's front edge, so the ramp follows if that edge or startHeight
    // moves.
    constexpr Vec3 head{middle, startHeight, platforms[0].from};
    constexpr int treadCount = 10;
    AddSlope(course, {left, 0.0f, 0.0f}, head.WithX(right), surface::metal, palette::orange);
    MeshBuilder treads;
    // Leaves out both ends, where the ramp meets the ground and the platform: nine treads at
    // tenths of the way up. The ramp starts at z 0, so head without its x is also the direction of
    // the slope.
    for (int tread = 1; tread < treadCount; ++tread) {
        const Vec3 place = Lerp({middle, 0.0f, 0.0f}, head, static_cast<float>(tread) / treadCount);
        treads.Add(shapes::Box({right - left - 0.8f, 0.03f, 0.35f}), palette::pavement, place,
                   Quat::Look(head.WithX(0.0f)));
    }
    AddTrim(course, treads);
}

// The clearance is counted from startHeight, so a roof belongs over a platform of that height. The
// second one runs on past the platform's end at 54, over the gap and on to the next slab, where
// the floor is 4 and the headroom grows to 1.75 m.
void AddLowRoof(SceneObject& course, float from, float to, const SignText& text) {
    const float underside = startHeight + crawlHeight;
    AddBlock(course, {left, underside, from}, {right, underside + 3.0f, to}, surface::metal,
             palette::panelLight * 1.4f);
    // Side walls close the way around the roof. They start at 3, below the slab's underside at
    // 3.8, to leave no opening at floor level.
    for (const float x : {left - 0.5f, right}) {
        AddBlock(course, {x, 3.0f, from}, {x + 0.5f, underside + 3.0f, to}, surface::metal, palette::teal);
    }
    AddTrim(course, MeshBuilder().Add(shapes::Box({right - left, 0.16f, 0.06f}), palette::yellow,
                                      {middle, underside + 0.1f, from}));
    AddSignText(course, {{middle, underside + 1.1f, from}}, 0.7f, text);
}

void AddLesson(SceneObject& course, const Lesson& lesson) {
    const Vec3 place{left - 0.9f, lesson.floor + 2.2f, lesson.z};
    // Stands beside the track and is turned toward the runner. It overhangs the edge a little,
    // which blocks nobody, since boards have no collider.
    AddBoard(course, {place, Quat::Yaw(-25.0f)}, {3.4f, 1.1f}, lesson.text);
    AddTrim(course, MeshBuilder().Add(shapes::Rod(place.WithY(0.0f) + Vec3::forward * 0.2f,
                                                  place + Vec3::forward * 0.2f, 0.08f),
                                      palette::steel));
}

// Bridges the gap from 99 to 145 along the track's right edge. The stripes are centred on the
// wall's face, so half of their 0.04 thickness shows, and they have no collider to catch a runner.
void AddRunningWall(SceneObject& course) {
    AddBlock(course, {right, 0.0f, 100.0f}, {right + 1.0f, 11.0f, 145.0f}, surface::metal, palette::pink);
    MeshBuilder stripes;
    for (const float y : {6.2f, 7.2f, 8.2f}) {
        stripes.Add(shapes::Box({0.04f, 0.25f, 44.0f}), palette::white, {right, y, 122.5f});
    }
    AddTrim(course, stripes);
}

void AddArch(SceneObject& course, Vec3 foot, const SignText& text) {
    for (const float x : {left - 0.4f, right}) {
        AddBlock(course, {x, foot.y - 0.5f, foot.z}, {x + 0.4f, foot.y + 5.2f, foot.z + 0.4f}, surface::metal,
                 palette::white);
    }
    // The extra 0.8 m of width covers both posts, and the 0.1 m step forward puts the board's back
    // against their front.
    AddBoard(course, {foot + Vec3{0.0f, 4.4f, -0.1f}}, {right - left + 0.8f, 1.5f}, text);
}

}  // namespace

void BuildParkourCourse() {
    SceneObject& course = SceneObject::Create("ParkourCourse");
    AddArch(course, {middle, 0.0f, -1.0f}, {"Parkour", "Up the ramp and on to the flag", palette::orange});
    AddRamp(course);
    for (const Platform& platform : platforms) {
        AddPlatform(course, platform);
    }
    for (const Lesson& lesson : lessons) {
        AddLesson(course, lesson);
    }
    AddLowRoof(course, 36.0f, 38.0f, {"Crouch", "Hold Ctrl", palette::yellow});
    AddLowRoof(course, 50.0f, 59.0f, {"Slide", "Sprint, then Ctrl: mind the gap", palette::yellow});
    AddRunningWall(course);
    AddArch(course, finish - Vec3::forward * 2.0f, {"Finish", "It is a long way down", palette::green});
}

void FurnishParkourCourse() {
    SceneObject& marker = DamageBoost().Place({.worldPose = Pose{finish}});
    MarkOnCompass(marker, Icon::Flag);
    SceneObject& sign = WorldCanvas(marker, "FinishSign", Vec3::up * 8.0f, {500.0f, 200.0f});
    // The finish is some 190 m from the start, so the sign stays hidden until the player is well
    // along the course.
    sign.Get<Canvas>()->visibleDistance = 150.0f;
    auto& distance = marker.Add<CheckPoint>();
    // CheckPoint writes into this readout five times a second; it is empty until the first update.
    distance.text = Readout(sign, "FinishDistance", "", 200.0f);
    distance.updatePeriod = 0.2f;
}

}  // namespace driftline
