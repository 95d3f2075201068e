/*
 * Builds the chain of objects that carries the player's view and the held weapon. From the outside
 * in it goes from the rig through the head effects and the recoil to the eyes with their cameras,
 * and on through the hands to the weapon holder. `BuildViewRig` joins the parts made by the
 * helpers and stores the results in the player's `PlayerMovement` and `WeaponController`, both of
 * which have to exist beforehand.
 */
#include "content/weapons/view_rig.h"

#include "content/kit/materials.h"
#include "content/weapons/conventions.h"
#include "content/weapons/effects.h"
#include "content/weapons/weapon_animations.h"
#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "shooter/camera/cam_shake.h"
#include "shooter/camera/camera_fov_manager.h"
#include "shooter/camera/head_motion.h"
#include "shooter/effects/procedural_shot.h"
#include "shooter/effects/stance_motion.h"
#include "shooter/effects/weapon_bob.h"
#include "shooter/effects/weapon_sway.h"
#include "shooter/movement/player_movement.h"

namespace driftline {
namespace {

using namespace fennic;

/// Each effect owns the pose of one object, so they add up by being nested. Gives the innermost.
SceneObject& NestHeadEffects(SceneObject& rig, PlayerMovement& movement) {
    auto& bob = rig.AddChild("HeadBob").Add<HeadBob>();
    bob.Player = movement.Get<RigidBody>();
    bob.headBobAmplitude = 1.6f;
    bob.headBobFrequency = 13.0f;

    // `Object()` is the object a component sits on, so each new child hangs below the effect
    // before it and inherits its motion.
    auto& breathing = bob.Object().AddChild("Breathing").Add<Breathing>();
    breathing.amplitude = 0.08f;

    auto& tilt = breathing.Object().AddChild("Tilt").Add<CameraTilt>();
    tilt.player = movement;
    tilt.tiltAmount = 0.8f;
    tilt.tiltSpeed = 6.0f;
    // Innermost, so the shake acts along the axes of a head that is already bobbing and tilted.
    return tilt.Object().AddChild("Shake").Add<CamShake>().Object();
}

// Nests in the same way as the head effects. Distances are in the local units of the hands, which
// `BuildViewRig` scales by `heldScale`, so an offset of 0.04 is 0.04 * `heldScale` in the world.
SceneObject& NestHandEffects(SceneObject& hands, PlayerMovement& movement) {
    auto& sway = hands.AddChild("Sway").Add<WeaponSway>();
    sway.amount = 0.012f;
    sway.maxAmount = 0.04f;

    auto& bob = sway.Object().AddChild("Bob").Add<WeaponBob>();
    bob.bobMethod = WeaponBob::BobMethod::Detailed;
    bob.PlayerMovement = movement;
    bob.bobLimit = {0.01f, 0.006f, 0.0f};
    bob.movementLimit = {0.012f, 0.002f, 0.02f};
    bob.rotationMultiplier = {1.2f, 0.8f, 2.0f};
    bob.translationSpeed = bob.rotationSpeed = 12.0f;
    bob.aimingMultiplier = 0.03f;

    auto& jump = bob.Object().AddChild("JumpMotion").Add<JumpMotion>();
    jump.player = movement;
    // Starts and ends at zero, so the hands come back to rest. In between they dip to -1 and swing
    // slightly past the rest position, to 0.15.
    jump.jumpMotion = Curve::Smooth({{0.0f, 0.0f}, {0.3f, -1.0f}, {0.7f, 0.15f}, {1.0f, 0.0f}});
    jump.distance = 0.025f;
    jump.rotationAmount = -2.0f;
    jump.evaluationSpeed = 2.5f;

    auto& crouch = jump.Object().AddChild("CrouchTilt").Add<CrouchTilt>();
    crouch.tiltRot = {0.0f, 0.0f, 14.0f};
    crouch.tiltPosOffset = {-0.05f, -0.04f, -0.02f};
    crouch.tiltSpeed = 9.0f;

    auto& kick = crouch.Object().AddChild("Kick").Add<ProceduralShot>();
    kick.weapon = movement.Get<WeaponController>();
    return kick.Object();
}

Camera& AddCameras(SceneObject& eyes, PlayerMovement& movement) {
    auto& camera = eyes.Add<Camera>();
    camera.fieldOfView = movement.normalFOV;
    camera.nearClip = 0.1f;
    // Each object is drawn by one of the two cameras: this one leaves out the held layer and the
    // other shows nothing else.
    camera.cullingMask = LayerMask::all.Without(shooter_layers::Held());
    eyes.Add<CameraFOVManager>().player = movement.Get<RigidBody>();

    auto& handCamera = eyes.AddChild("HandCamera").Add<Camera>();
    // A separate, fixed angle, so the weapon is not stretched when running widens the main view.
    handCamera.fieldOfView = 52.0f;
    // Held things come closer to the eyes than the main camera's 0.1 and would be cut open there.
    handCamera.nearClip = 0.01f;
    handCamera.farClip = 5.0f;
    handCamera.cullingMask = LayerMask::Of({shooter_layers::Held()});
    // Keeps the picture of the world, over which this camera draws; order 1 puts it after the main
    // one.
    handCamera.backdrop = Backdrop::Keep;
    handCamera.order = 1;
    return camera;
}

void AddSpeedLines(SceneObject& eyes, PlayerMovement& movement) {
    // Turned round, so that the forward axis points back at the player. At a speed of 18 for 0.25
    // seconds a line covers 4.5 of the 5 units and fades out just before the eyes.
    SceneObject& ahead = eyes.AddChild("SpeedLines", {0.0f, 0.0f, 5.0f}, Quat::Yaw(180.0f));
    ParticleEmitter& lines = AddBurst(ahead, {.material = SparkMaterial(),
                                              .color = Color::white.WithAlpha(0.5f),
                                              .count = 0,
                                              .size = 0.025f,
                                              .speed = 18.0f,
                                              .lifetime = 0.25f,
                                              .spread = 0.0f,
                                              .stretch = 0.06f});
    lines.playOnEnable = false;
    // Turns the single burst into a steady stream. Lines born on the rim, 2.2 from the axis, leave
    // the middle of the view free.
    lines.looping = lines.bornOnRim = lines.followsObject = true;
    lines.radius = 2.2f;
    lines.fadeIn = 0.4f;
    movement.useSpeedLines = true;
    movement.speedLines = lines;
    // Above the run speed of 8 and below the wall-run limit of 11, so plain running shows no
    // lines.
    movement.minSpeedToUseSpeedLines = 9.8f;
    movement.speedLinesAmount = 0.6f;
}

SceneObject& AddFist(SceneObject& hands) {
    SceneObject& fist = hands.AddChild("Fist");
    AddMesh(fist, ArmMesh({-0.04f, -0.06f, 0.55f}, -1.0f), MatteMaterial()).castsShadows = false;
    auto& punch = fist.Add<ClipPlayer>();
    punch.clips = {PunchClip()};
    punch.playOnEnable = true;
    // Starts hidden. As the clip plays on enabling, switching the fist on is enough to throw the
    // punch.
    fist.SetActive(false);
    return fist;
}

}  // namespace

void BuildViewRig(SceneObject& rig, SceneObject& player, SceneObject& head) {
    PlayerMovement& movement = *player.Get<PlayerMovement>();
    WeaponController& weapons = *player.Get<WeaponController>();
    movement.playerCam = rig;
    // The rig is no child of the player and gets its place from the head through this link.
    rig.Add<MoveCamera>().head = head;

    // Recoil has an object to itself, so that no head effect overwrites it.
    weapons.cameraPivot = NestHeadEffects(rig, movement).AddChild("Recoil");
    SceneObject& eyes = weapons.cameraPivot->AddChild("Eyes");
    weapons.mainCamera = AddCameras(eyes, movement);
    AddSpeedLines(eyes, movement);

    SceneObject& hands = eyes.AddChild("Hands");
    hands.SetLayer(shooter_layers::Held());
    hands.SetLocalScale(Vec3::one * heldScale);
    SceneObject& holster = NestHandEffects(hands, movement).AddChild("HolsterMotion");
    weapons.holsterMotionObject = holster.Add<Animator>();
    weapons.holsterMotionObject->controller = HolsterAnimations();
    weapons.weaponHolder = holster.AddChild("WeaponHolder");
    // Hangs directly from the hands, beside the nested effects, so neither sway nor the holster
    // motion moves the fist.
    weapons.meleeObject = AddFist(hands);
}

}  // namespace driftline
