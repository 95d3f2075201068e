/*
 * Builds the compound on the -x side: two huts with a power-up each, a capture point, an
 * electrified grid and a health pack. AddHut puts up the walls and the prize and hands back its
 * door, which lets BuildCompound lock the vault and tie its unlocking to the capture event. The
 * player's way in is therefore to hold the capture point, which fires OnCapture, which calls
 * UnLock on the vault door. Hut walls are given relative to the hut, while prizes and doors are
 * placed in world space.
 */
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/scenes/shooter_range/areas.h"
#include "content/scenes/shooter_range/blocks.h"
#include "content/screens/shooter_compass.h"
#include "content/sounds/shooter_sounds.h"
#include "content/weapons/conventions.h"
#include "content/weapons/effects.h"
#include "content/weapons/pick_ups.h"
#include "engine/render/mesh_renderer.h"
#include "shooter/extra/door_interactable.h"
#include "shooter/extra/point_capture.h"
#include "shooter/extra/power_ups.h"
#include "shooter/managers/sound_manager.h"

namespace driftline {
namespace {

using namespace fennic;

// The x of both huts' outer front face; the rooms extend from it toward -x.
constexpr float hutFront = -26.0f;
constexpr float hutHalfWidth = 3.0f;
constexpr float hutHeight = 3.6f;
constexpr float wallThickness = 0.3f;
constexpr Vec2 doorway{1.6f, 2.4f};

// Turns a sign so that it is read by someone looking toward -x, which is how the player comes to
// the compound from the start.
const Quat lookingWest = Quat::Yaw(-90.0f);

DoorInteractable& AddDoor(std::string_view name, Vec3 hinge, Color color) {
    const Vec3 size{0.1f, doorway.y, doorway.x};
    // The leaf starts at the hinge and runs toward +z, so its middle is at (0, 1.2, 0.8). Keeping
    // the pivot object at the hinge is what makes the door swing about its edge and not spin about
    // its middle.
    const Vec3 centre = size.WithX(0.0f) * 0.5f;
    SceneObject& pivot = SceneObject::Create(name, {hinge});
    pivot.SetLayer(surface::wood);
    MeshBuilder leaf;
    leaf.Add(shapes::BevelledBox(size, 0.02f), color, centre);
    leaf.Add(shapes::Box({0.12f, 0.6f, 0.9f}), palette::glass, centre + Vec3::up * 0.55f);
    leaf.Add(shapes::Box({0.24f, 0.05f, 0.22f}), palette::chrome, centre + Vec3{0.0f, -0.15f, 0.58f});
    AddMesh(pivot, leaf.Share(), MatteMaterial());
    AddBoxCollider(pivot, size, centre);

    SceneObject& handle = pivot.AddChild("Handle", centre);
    handle.SetLayer(shooter_layers::Interactable());
    // The same outline as the leaf but 0.2 thick against 0.1, so the trigger sticks out 0.05 on
    // both sides and can be reached from inside and outside. As a child of the pivot it turns with
    // the door.
    AddBoxCollider(handle, size.WithX(0.2f)).SetTrigger(true);
    auto& door = handle.Add<DoorInteractable>();
    door.doorPivot = pivot;
    door.openedDoorRotation = 100.0f;
    door.speed = 6.0f;
    door.openInteractionText = "Open the door";
    door.closeInteractionText = "Close the door";
    // Every door gets this text, though it speaks of the vault, since that is the one door
    // BuildCompound locks. Locking another door calls for a text of its own.
    door.lockedInteractionText = "Vault: opens once the point is captured";
    door.openDoorSFX = sounds::DoorOpen();
    door.closeDoorSFX = sounds::DoorClose();
    door.lockedDoorSFX = sounds::DoorLocked();
    return door;
}

/// Its door faces +x, and the prize stands in its middle.
DoorInteractable& AddHut(std::string_view doorName, float z, const SignText& text, const Template& prize) {
    SceneObject& hut = SceneObject::Create("Hut", {{hutFront, 0.0f, z}});
    constexpr float half = hutHalfWidth;
    constexpr float jamb = doorway.x * 0.5f;
    // Relative to the hut, in order: the front on either side of the doorway, the lintel above it,
    // the two sides and the back. They meet without overlapping: the front fills x -0.3 to 0, so
    // the sides begin at -0.3 and run to -6, where the back begins.
    const std::pair<Vec3, Vec3> walls[] = {
        {{-wallThickness, 0.0f, -half}, {0.0f, hutHeight, -jamb}},
        {{-wallThickness, 0.0f, jamb}, {0.0f, hutHeight, half}},
        {{-wallThickness, doorway.y, -jamb}, {0.0f, hutHeight, jamb}},
        {{-2.0f * half, 0.0f, -half}, {-wallThickness, hutHeight, wallThickness - half}},
        {{-2.0f * half, 0.0f, half - wallThickness}, {-wallThickness, hutHeight, half}},
        {{-2.0f * half - wallThickness, 0.0f, -half}, {-2.0f * half, hutHeight, half}},
    };
    for (const auto& [low, high] : walls) {
        AddBlock(hut, low, high, surface::metal, palette::white);
    }
    // On a surface layer the roof would count as a low ceiling, and nobody could stand up indoors.
    AddBlock(hut, {-2.0f * half - 0.6f, hutHeight, -half - 0.3f}, {0.4f, hutHeight + 0.3f, half + 0.3f},
             Layers::defaultLayer, text.color);
    // The board is 0.1 thick and reaches back from x 0.12 to 0.02, just clear of the wall. Its
    // lower edge is at 2.575, above the 2.4 m doorway.
    AddBoard(hut, {{0.12f, 3.0f, 0.0f}, lookingWest}, {3.0f, 0.85f}, text);
    prize.Place({.worldPose = Pose{{hutFront - half, 0.0f, z}}});
    // Hinged at the doorway's low z edge and halfway through the wall. The leaf is as wide as the
    // doorway, so when shut it fills the opening from -0.8 to 0.8 around the hut's z.
    return AddDoor(doorName, {hutFront - wallThickness * 0.5f, 0.0f, z - jamb}, text.color);
}

PointCapture& AddCapturePoint(Vec3 position) {
    constexpr float radius = 2.5f;
    SceneObject& zone = SceneObject::Create("CapturePoint", {position});
    zone.SetLayer(Layers::ignoreRaycast);
    AddSphereCollider(zone, radius).SetTrigger(true);
    MeshBuilder glow;
    glow.Add(shapes::Disc(radius, 40, radius - 0.15f), palette::cyan, Vec3::up * 0.03f);
    // The faint disc lies 0.01 below the bright ring, so the two do not share a plane where they
    // overlap.
    glow.Add(shapes::Disc(radius, 40), palette::cyan.WithAlpha(0.3f), Vec3::up * 0.02f);
    glow.Add(shapes::Lathe({{radius, 0.0f}, {radius, 0.5f}}, 40), palette::cyan.WithAlpha(0.3f));
    glow.Add(shapes::Cone(0.0f, 0.4f, 0.8f, 4), palette::cyan, Vec3::up * 3.2f);
    AddMesh(zone, glow.Share(), TranslucentMaterial()).castsShadows = false;
    MarkOnCompass(zone, Icon::Pin);
    auto& point = zone.Add<PointCapture>();
    point.captureSpeed = 25.0f;
    point.loseProgressIfNoCapturing = true;
    // Progress drains at 10 against a gain of 25, so what one second of capturing earns takes 2.5
    // seconds to lose.
    point.losingProgressCaptureSpeed = 10.0f;
    return point;
}

void AddLiveGrid(Vec3 position) {
    constexpr float size = 3.0f;
    SceneObject& grid = SceneObject::Create("LiveGrid", {position});
    grid.SetLayer(Layers::ignoreRaycast);
    // Raised by half its height to stand on the ground. It reaches up 0.6 m, so a player who is
    // higher than that is out of it.
    AddBoxCollider(grid, {size, 0.6f, size}, Vec3::up * 0.3f).SetTrigger(true);
    grid.Add<HurtTrigger>().damage = 60.0f;
    AddPaint(grid, Vec2::one * -size * 0.56f, Vec2::one * size * 0.56f, 0.0f, palette::rubber);
    MeshBuilder wires;
    for (int wire = -3; wire <= 3; ++wire) {
        for (const Quat turn : {Quat::identity, Quat::Yaw(90.0f)}) {
            // Seven wires each way, 0.5 m apart from -1.5 to 1.5. The turn is applied to the
            // position as well as to the box, or the second set would lie on one line.
            wires.Add(shapes::Box({size, 0.03f, 0.04f}), palette::yellow,
                      turn * Vec3{0.0f, 0.04f, static_cast<float>(wire) * size / 6.0f}, turn);
        }
    }
    AddMesh(grid, wires.Share(), UnlitMaterial());
    // The count of 0 leaves out the burst; the sparks come from the steady emission set below. The
    // emitter faces up, so its up vector has to be some other direction, here back.
    ParticleEmitter& sparks =
        AddBurst(grid.AddChild("Sparks", {}, Quat::Look(Vec3::up, Vec3::back)), {.material = SparkMaterial(),
                                                                                 .color = palette::yellow,
                                                                                 .count = 0,
                                                                                 .size = 0.07f,
                                                                                 .speed = 3.5f,
                                                                                 .fall = 9.0f,
                                                                                 .stretch = 0.04f});
    sparks.looping = true;
    sparks.emissionRate = 40.0f;
    sparks.radius = size * 0.5f;

    const Vec3 board{-size * 0.75f, 1.7f, 0.0f};
    AddBoard(grid, {board, lookingWest}, {2.4f, 0.85f}, {"Danger", "Live grid", palette::yellow});
    AddTrim(grid, MeshBuilder().Add(shapes::Cylinder(0.05f, board.y), palette::steel,
                                    {board.x - 0.15f, board.y * 0.5f, 0.0f}));
}

}  // namespace

void BuildCompound() {
    AddHut("ClinicDoor", 0.0f, {"Clinic", "Stronger healing", palette::pink}, HealBoost());
    DoorInteractable& vault =
        AddHut("VaultDoor", 9.0f, {"Vault", "More damage", palette::orange}, DamageBoost());
    // Comes before the subscription below, so the door is shut off until the point reports a
    // capture.
    vault.Lock();
    PointCapture& point = AddCapturePoint({-19.0f, 0.0f, 9.0f});
    point.events.OnCapture.Subscribe(vault, &DoorInteractable::UnLock);
    point.events.OnCapture.Subscribe(point, [] { SoundManager::Play(sounds::PowerUp()); });
    AddLiveGrid({-21.0f, 0.0f, -8.0f});
    MarkOnCompass(HealthpackPad().Place({.worldPose = Pose{{-16.0f, 0.0f, -8.0f}}}), Icon::Heart);
}

}  // namespace driftline
