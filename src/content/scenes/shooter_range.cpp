/*
 * Puts the range scene together from daylight, grounds, parkour course, player, weapon stands,
 * targets and loose props. BuildShooterRangeScene is the entry point: it lays down the grounds and
 * the course, which need no player, then adds the player, and after that the weapons, targets,
 * props and pick-ups. The helpers work with fixed world positions, so they have to agree with the
 * floors laid in grounds.cpp.
 */
#include "content/kit/daylight.h"
#include "content/kit/palette.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/shooter_range/areas.h"
#include "content/scenes/shooter_range/blocks.h"
#include "content/scenes/shooter_range/targets.h"
#include "content/screens/shooter_compass.h"
#include "content/weapons/pick_ups.h"
#include "content/weapons/player.h"
#include "content/weapons/weapons.h"
#include "shooter/conventions.h"

namespace driftline {
namespace {

using namespace fennic;

struct Exhibit {
    std::string_view weapon;
    float x;
    std::string_view hint;
    Color color;
};

// The x is the middle of a stand. Neighbours are 2 m apart and a stand is 1.8 m wide, which leaves
// 0.2 m between them; the step from -3 to 3 keeps 4.2 m open in front of the player.
constexpr Exhibit armoury[] = {
    {"sniper", -7.0f, "Hold to charge, let go to fire", palette::teal},
    {"shotgun", -5.0f, "Best up close", palette::red},
    {"rifle", -3.0f, "Shoots through planks", palette::accent},
    {"launcher", 3.0f, "Hold until it fires", palette::green},
    {"blade", 5.0f, "Never needs reloading", palette::cyan},
    {"graviton", 7.0f, "Hold to lift the cubes", palette::pink},
};

void AddArmoury() {
    constexpr Vec3 plinth{1.8f, 0.6f, 0.9f};
    constexpr float front = 5.5f;
    SceneObject& row = SceneObject::Create("Armoury");
    for (const Exhibit& exhibit : armoury) {
        const WeaponPtr weapon = LoadWeapon(exhibit.weapon);
        const Vec3 low{exhibit.x - plinth.x * 0.5f, 0.0f, front};
        AddBlock(row, low, low + plinth, surface::metal, palette::panelLight * 1.3f);
        AddPaint(row, {low.x + 0.1f, front + 0.1f}, {low.x + plinth.x - 0.1f, front + plinth.z - 0.1f},
                 plinth.y, exhibit.color);
        AddSignText(row, {{exhibit.x, 0.3f, front}}, 0.21f, {weapon->_name, exhibit.hint, exhibit.color});
        PlaceWeapon(weapon, {exhibit.x, plinth.y, front + plinth.z * 0.5f});
    }
}

// Five planks of 0.5 m make a fence 2.5 m wide. From the corner at x -11.25 it reaches -8.75, so
// it is centred on the covered target at x -10 and stands a metre nearer to the player.
void AddPlanks(Vec3 corner) {
    constexpr Vec3 plank{0.5f, 1.9f, 0.12f};
    SceneObject& fence = SceneObject::Create("Planks", {corner});
    for (int index = 0; index < 5; ++index) {
        const Vec3 low = Vec3::right * plank.x * static_cast<float>(index);
        AddBlock(fence, low, low + plank, surface::wood,
                 Lerp(palette::wood, palette::sand, index % 2 == 0 ? 0.55f : 0.35f));
    }
}

void AddTargets() {
    MarkOnCompass(*AddTrainingTarget("Lane target", {0.0f, 0.0f, 22.0f}).Parent(), Icon::Crosshair);
    AddTrainingTarget("Near target", {-5.0f, 0.0f, 15.0f});
    AddTrainingTarget("Far target", {-7.0f, 0.0f, 45.0f});
    AddTrainingTarget("Field target", {3.0f, 0.0f, 36.0f});
    AddTrainingTarget("Covered target", {-10.0f, 0.0f, 17.0f});
    AddPlanks({-11.25f, 0.0f, 16.0f});
    for (const Vec3 place : {Vec3{-8.0f, 6.0f, 26.0f}, Vec3{0.0f, 7.0f, 28.0f}, Vec3{8.0f, 6.5f, 30.0f}}) {
        AddDrone(place);
    }
}

void AddProps() {
    AddCrate({4.0f, 0.0f, 15.0f}, 0.0f);
    AddCrate({5.6f, 0.0f, 17.0f}, 25.0f);
    for (const Vec3 place : {Vec3{8.0f, 0.0f, 22.5f}, Vec3{10.5f, 0.0f, 23.0f}, Vec3{12.8f, 0.0f, 24.5f}}) {
        AddBarrel(place);
    }
    // The third cube shares x and z with the second and starts 0.9 m up, so the two form a stack.
    for (const Vec3 place : {Vec3{10.0f, 0.0f, 12.0f}, Vec3{11.6f, 0.0f, 12.6f}, Vec3{11.6f, 0.9f, 12.6f}}) {
        AddCube(place);
    }
}

}  // namespace

void BuildShooterRangeScene() {
    AddDaylight();
    BuildRangeGrounds();
    BuildParkourCourse();
    AddShooterPlayer(Vec3::zero);
    AddArmoury();
    AddTargets();
    AddProps();
    BuildCompound();
    FurnishParkourCourse();
}

}  // namespace driftline
