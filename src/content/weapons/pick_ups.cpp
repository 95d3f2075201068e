/*
 * Builds the templates for things that lie in the world: boxes that fall and are taken through
 * interaction, and pads with a trigger to walk into. Two function templates hold what each family
 * shares. They take the component type as a parameter, add that component to the root and return
 * it, so that the callers below only fill in amounts, icons and models.
 */
#include "content/weapons/pick_ups.h"

#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/kit/widgets.h"
#include "content/weapons/conventions.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "shooter/extra/power_ups.h"
#include "shooter/pick_up/weapon_pickeable.h"

namespace driftline {
namespace {

using namespace fennic;

// Edge of the cubic collider. `PlaceWeapon` lifts by half of it to rest the box on the ground, so
// both have to use the same value.
constexpr float pickUpSize = 0.8f;
constexpr float iconVisibleDistance = 4.0f;
constexpr int bulletsInBox = 30;

/// A box that falls and never tips, with the model floating at its middle.
template <class Kind>
Kind& MakePickUp(SceneObject& root) {
    // The player's `InteractManager` looks on this layer alone, so a pick-up on another one could
    // not be taken.
    root.SetLayer(shooter_layers::Interactable());
    root.SetTag(tags::weapons);
    // Slippery, so that a dropped weapon slides from the player's feet into view, and damped, so that it
    // stops well within reach also after a drop from a double jump or while backing away.
    AddBoxCollider(root, Vec3::one * pickUpSize).material = std::make_shared<PhysicsMaterial>(
        PhysicsMaterial{.friction = 0.22f, .frictionCombine = Combine::Minimum});
    auto& body = root.Add<RigidBody>();
    body.drag = 0.2f;
    body.frozenRotation = FrozenAxes::All();
    body.interpolate = true;

    // The collider reaches 0.4 below the origin, so the sign at -0.32 hangs 0.08 above the
    // underside. The frozen rotation keeps it there.
    SceneObject& sign = WorldCanvas(root, "Sign", {0.0f, -0.32f, 0.0f}, {30.0f, 15.0f});
    sign.Get<Canvas>()->visibleDistance = iconVisibleDistance;
    Kind& pickUp = root.Add<Kind>();
    pickUp.image = Picture(sign, "Icon", nullptr, {30.0f, 15.0f});
    // The model gets a child of its own, so that the scale of 1.3 enlarges what is seen and leaves
    // the collider at 0.8.
    pickUp.graphics = root.AddChild("Graphics", {}, Quat::Yaw(60.0f));
    pickUp.graphics->SetLocalScale(Vec3::one * 1.3f);
    pickUp.rotates = pickUp.translates = true;
    pickUp.rotationSpeed = 45.0f;
    pickUp.translationSpeed = 1.0f;
    return pickUp;
}

void BuildAmmoModel(SceneObject& root) {
    MeshBuilder box;
    box.Add(shapes::BevelledBox({0.36f, 0.2f, 0.2f}, 0.015f), palette::leaves);
    // The band is 0.005 longer and deeper than the box, so it stands out 0.0025 on each side and
    // does not flicker against the green faces.
    box.Add(shapes::Box({0.365f, 0.04f, 0.205f}), palette::yellow);
    for (const float x : {-0.1f, 0.0f, 0.1f}) {
        // Profile points are radius and height: straight up to 0.1, then to a tip at 0.17. The
        // cartridges start at 0.1, the top of a box 0.2 high.
        box.Add(shapes::Lathe({{0.03f, 0.0f}, {0.03f, 0.1f}, {0.0f, 0.17f}}, 8), palette::coin,
                {x, 0.1f, 0.0f});
    }
    AddMesh(root, box.Share(), SatinMaterial());
}

/// A glowing pad with an emblem that turns above it.
template <class Kind>
Kind& MakePowerUp(SceneObject& root, const Mesh& emblem, Color color) {
    root.SetLayer(Layers::ignoreRaycast);
    // With radius and height both 0.8, the sphere touches the ground at the origin and ends at
    // 1.6. As a trigger it notices the player without blocking the way.
    AddSphereCollider(root, 0.8f, Vec3::up * 0.8f).SetTrigger(true);
    // The small lift keeps the disc from flickering against the floor.
    AddMesh(root, MeshBuilder().Add(shapes::Disc(0.75f, 24, 0.6f), color, Vec3::up * 0.02f).Share(),
            UnlitMaterial());
    SceneObject& floating = root.AddChild("Emblem", Vec3::up);
    AddMesh(floating, MeshBuilder().Add(emblem, color).Share(), EmissiveMaterial(color, 0.4f));
    auto& spin = floating.Add<ClipPlayer>();
    // A full turn ends in the pose it began with, so the loop has no visible seam. Linear easing
    // keeps it at a steady 120 degrees per second; any other would slow down at each seam.
    spin.clips = {
        AnimationClip("Spin").Turn("", {{0.0f, {}}, {3.0f, {0, 360, 0}}}, Easing::Linear).Loop().Share()};
    spin.playOnEnable = true;
    return root.Add<Kind>();
}

// Has no colour of its own, since `MakePowerUp` paints the whole emblem.
Mesh Cross() {
    return MeshBuilder()
        .Add(shapes::BevelledBox({0.6f, 0.2f, 0.18f}, 0.03f))
        .Add(shapes::BevelledBox({0.2f, 0.6f, 0.18f}, 0.03f))
        .Build();
}

}  // namespace

Template WeaponPickUp() {
    return {"WeaponPickUp", MakePickUp<WeaponPickeable>};
}

// `position` is the point on the ground: for a height of 2 the root goes to 2.4 and the underside
// of the box to 2.
SceneObject& PlaceWeapon(WeaponPtr weapon, Vec3 position) {
    SceneObject& pickUp =
        WeaponPickUp().Place({.worldPose = Pose{position + Vec3::up * (pickUpSize * 0.5f)}});
    pickUp.Get<WeaponPickeable>()->weapon = std::move(weapon);
    return pickUp;
}

Template AmmoBox() {
    return {"AmmoBox", [](SceneObject& root) {
                auto& box = MakePickUp<BulletsPickeable>(root);
                box.interactText = "Ammunition";
                box.amountOfBullets = bulletsInBox;
                box.bulletsIcon = IconTexture(Icon::Bullets);
                // Handed over as a template of its own; nothing is put into the "Graphics" child
                // here.
                box.bulletsGraphics = {"Model", BuildAmmoModel};
            }};
}

Template HealthpackPad() {
    return {"Healthpack", [](SceneObject& root) {
                auto& pack = MakePowerUp<fennic::Healthpack>(root, Cross(), palette::green);
                pack.healAmount = 40.0f;
                // Of the three pads only this one is told here to reappear, and so only it gets a
                // timer.
                pack.reappears = true;
                pack.reappearTime = 10.0f;
                SceneObject& sign = WorldCanvas(root, "Sign", Vec3::up, {100.0f, 100.0f});
                sign.Get<Canvas>()->visibleDistance = 15.0f;
                pack.Timer = Plate(sign, "Timer", {100.0f, 100.0f}, palette::white, 50.0f);
                pack.Timer->bandWidth = 8.0f;
                pack.Timer->fill = ImageFill::Clockwise;
            }};
}

Template DamageBoost() {
    return {"DamageBoost", [](SceneObject& root) {
                // The outline runs counter-clockwise with y up, as the heart's does. Keep the
                // order of the points when changing the shape.
                const Mesh bolt = shapes::Extrude({{0.12f, 0.4f},
                                                   {-0.22f, -0.06f},
                                                   {-0.02f, -0.06f},
                                                   {-0.12f, -0.4f},
                                                   {0.22f, 0.08f},
                                                   {0.02f, 0.08f}},
                                                  0.12f);
                MakePowerUp<DamageMultiplier>(root, bolt, palette::orange).damageMultiplierAddition = 0.5f;
            }};
}

Template HealBoost() {
    return {"HealBoost", [](SceneObject& root) {
                // Mirrored about x = 0, so a point on one side has to be moved together with its
                // partner on the other.
                const Mesh heart = shapes::Extrude({{0.0f, -0.3f},
                                                    {0.32f, 0.05f},
                                                    {0.3f, 0.22f},
                                                    {0.15f, 0.3f},
                                                    {0.0f, 0.17f},
                                                    {-0.15f, 0.3f},
                                                    {-0.3f, 0.22f},
                                                    {-0.32f, 0.05f}},
                                                   0.14f);
                MakePowerUp<HealMultiplierPowerUp>(root, heart, palette::pink).healMultiplierAddition = 0.5f;
            }};
}

}  // namespace driftline
