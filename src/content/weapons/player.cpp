/*
 * Assembles the player of a scene that is being built, from the physics body to the HUD.
 * `AddShooterPlayer` runs the helpers in an order that matters, because later ones fetch
 * components and cameras that earlier ones have put in place. The `Tune` helpers only write
 * settings into `PlayerMovement`, grouped by theme. Sounds are attached by subscribing to the
 * events of the finished components. `RegisterShooterAssets` stands apart from this and fills the
 * registry of named templates.
 */
#include "content/weapons/player.h"

#include "content/kit/materials.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"
#include "content/kit/textures.h"
#include "content/screens/shooter_hud.h"
#include "content/sounds/shooter_sounds.h"
#include "content/weapons/conventions.h"
#include "content/weapons/effects.h"
#include "content/weapons/pick_ups.h"
#include "content/weapons/view_rig.h"
#include "content/weapons/weapons.h"
#include "engine/render/mesh_renderer.h"
#include "shooter/inputs/device_detection.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/managers/sound_manager.h"
#include "shooter/managers/utilities.h"
#include "shooter/movement/player_movement.h"
#include "shooter/pick_up/interact_manager.h"
#include "shooter/player/player_state/player_states.h"
#include "shooter/player/player_stats.h"
#include "shooter/player/weapon_state/weapon_states.h"
#include "shooter/weapons/graviton_weapon.h"

namespace driftline {
namespace {

using namespace fennic;

/// The origin is near the feet, so that crouching lowers the head and leaves the feet on the ground.
constexpr float originHeight = 0.2f;
/// The forces below are multiples of it. Were the body much lighter, the fixed
/// force that holds a runner to a wall would pull every wall jump back in.
constexpr float mass = 5.0f;
// These heights are measured from the feet. A child of the player needs `originHeight` taken off:
// the eyes at 1.65 become 1.45 in local terms.
constexpr float bodyHeight = 1.8f;
constexpr float bodyRadius = 0.4f;
constexpr float chestHeight = 1.2f;
constexpr float eyeHeight = 1.65f;

// Enemies are solid and count as ground in `TuneWalking`, but nobody should run along one as if it
// were a wall.
constexpr LayerMask floorsAndWalls = surface::solid.Without(surface::enemy);

// The capsule's centre lies at 1.8 / 2 - 0.2 = 0.7 above the origin, so it reaches from -0.2, the
// feet, to 1.6, the top of the head.
void AddBody(SceneObject& player) {
    auto& body = player.Add<RigidBody>();
    body.mass = mass;
    // Without this the capsule would topple at the first push.
    body.frozenRotation = FrozenAxes::All();
    // The view follows the body, and without interpolation it would stutter in step with the fixed
    // physics updates.
    body.interpolate = true;
    // The movement brakes by itself; friction would only make the player stick to walls.
    AddCapsuleCollider(player, bodyRadius, bodyHeight, Vec3::up * (bodyHeight * 0.5f - originHeight))
        .material = std::make_shared<PhysicsMaterial>(
        PhysicsMaterial{.name = "Player", .friction = 0.0f, .frictionCombine = Combine::Minimum});
}

/// All that the player sees of their own body. It is no child, which crouching would squash.
void AddShade(SceneObject& player) {
    SceneObject& graphics = SceneObject::Create("PlayerGraphics");
    graphics.Add<PlayerGraphics>().player = player;
    MeshBuilder patch;
    // The patch is 3 * 0.4 = 1.2 wide, half as much again as the body, and lies 0.2 * 0.4 = 0.08
    // below the origin of its object.
    patch.Add(shapes::Plane(Vec2::one * 3.0f * bodyRadius), Color::black.WithAlpha(0.5f),
              Vec3::down * originHeight * 0.4f);
    // The patch stands in for a shadow and must not cast one itself.
    AddMesh(graphics, patch.Share(), DecalMaterial(SoftDotTexture())).castsShadows = false;
}

// These switches belong to the physics as a whole and not to the player, so they hold for
// everything on these layers. Pairs that are not named keep their setting.
void KeepLooseThingsApart() {
    using namespace shooter_layers;
    // Debris is in its own list, so pieces also pass through each other. The last layer is that of
    // the power-up pads, whose triggers debris thus leaves alone.
    for (const int layer : {Player(), Debris(), Interactable(), Layers::ignoreRaycast}) {
        Physics::IgnoreLayerCollision(Debris(), layer);
    }
    // Pick-ups are found through the layer mask of the `InteractManager`, so they can be taken
    // without ever touching the player's body.
    Physics::IgnoreLayerCollision(Interactable(), Player());
    Physics::IgnoreLayerCollision(Interactable(), Interactable());
}

void TuneWalking(PlayerMovement& movement) {
    movement.whatIsGround = surface::solid;
    movement.walkSpeed = 5.0f;
    movement.runSpeed = 8.0f;
    movement.crouchSpeed = 2.5f;
    // Lies above the run speed of 8 and the wall-run speed of 11, to leave room for slides and
    // dashes.
    movement.maxSpeedAllowed = 18.0f;
    // Acceleration is force divided by mass, so a force written as a multiple of `mass` has the
    // same effect when the mass is changed.
    movement.acceleration = 3500.0f * mass;
    movement.frictionForceAmount = 0.22f;
    movement.loseSpeedDeceleration = 12.0f;
    movement.canRunWhileShooting = true;
    movement.crouchTransitionSpeed = 3.5f;
    movement.allowSliding = true;
    movement.slideForce = 200.0f * mass;
    movement.slideCounterMovement = 0.11f;

    movement.usesStamina = true;
    movement.maxStamina = 15.0f;
    movement.minStaminaRequiredToRun = 2.0f;
    movement.staminaRegenMultiplier = 4.0f;
    movement.staminaLossOnJump = 0.3f;
    movement.staminaLossOnSlide = 0.5f;

    using sounds::Footing;
    // Filled by position, so the order has to be that of the members. Two swapped entries would
    // still compile and play the wrong steps.
    movement.footsteps = {sounds::Footsteps(Footing::Concrete), sounds::Footsteps(Footing::Grass),
                          sounds::Footsteps(Footing::Metal), sounds::Footsteps(Footing::Mud),
                          sounds::Footsteps(Footing::Wood)};
    movement.footstepVolume = 0.5f;
    movement.footstepSpeed = 0.86f;
}

void TuneJumping(PlayerMovement& movement) {
    movement.maxJumps = 2;
    movement.jumpForce = 128.0f * mass;
    // A short grace, in which a jump just after running off a ledge still counts as one from the
    // ground.
    movement.coyoteJumpTime = 0.15f;
    movement.controlAirborne = 0.42f;
    movement.canJumpWhileCrouching = true;
    movement.doubleJumpResetsFallDamage = true;

    movement.canDash = true;
    movement.dashMethod = DashMethod::InputBased;
    movement.dashForce = 110.0f * mass;
    movement.dashDuration = 0.2f;
    movement.dashCooldown = 2.5f;
    movement.damageProtectionWhileDashing = true;
    movement.canShootWhileDashing = true;
}

void TuneWalls(PlayerMovement& movement) {
    movement.whatIsWallRunWall = floorsAndWalls;
    movement.wallMinimumHeight = 0.7f;
    movement.canWallRun = true;
    movement.maxWallRunSpeed = 11.0f;
    movement.stopWallRunningImpulse = 1.0f * mass;
    // With a mass of 5 this is 1300 upwards against 35 away from the wall, so the jump leads
    // mostly up.
    movement.upwardsWallJumpForce = 260.0f * mass;
    movement.normalWallJumpForce = 7.0f * mass;
    movement.resetJumpsOnWallrun = true;
    movement.wallrunCameraTiltAmount = 10.0f;
    movement.cameraTiltTransationSpeed = 8.0f;

    movement.canWallBounce = true;
    movement.wallBounceForce = 4.0f;
    movement.wallBounceUpwardsForce = 3.5f * mass;
}

void TuneView(PlayerMovement& movement) {
    movement.sensitivityX = movement.sensitivityY = 5.0f;
    movement.controllerSensitivityX = 130.0f;
    movement.controllerSensitivityY = 90.0f;
    movement.aimingSensitivityMultiplier = 0.5f;
    movement.aimAssistSensitivity = 0.3f;
    // `BuildViewRig` copies this into the main camera, so it has to be set before the rig is
    // built. The two below are wider, to let speed be felt.
    movement.normalFOV = 68.0f;
    movement.runningFOV = 75.0f;
    movement.wallrunningFOV = 80.0f;
    movement.fadeInFOVAmount = 6.0f;
    movement.fadeOutFOVAmount = 9.0f;
}

// Has to run before `AddSounds`, which subscribes to the events of these stats.
void AddVitals(SceneObject& player) {
    auto& stats = player.Add<PlayerStats>();
    stats.maxHealth = 100.0f;
    stats.maxShield = 50.0f;
    stats.takesFallDamage = true;
    stats.minimumHeightDifferenceToApplyDamage = 7.0f;
    stats.fallDamageMultiplier = 7.0f;
}

void AddWeapons(SceneObject& player) {
    auto& weapons = player.Add<WeaponController>();
    // The whole catalogue, as opposed to what is carried: the player starts with one weapon and
    // has two of the three slots free.
    weapons.weapons = AllWeapons();
    weapons.initialWeapons = {LoadWeapon("pistol")};
    weapons.inventorySize = 3;
    weapons.hitLayer = surface::solid;
    weapons.autoReload = true;
    weapons.effects = ImpactEffects();
    weapons.canMelee = true;
    weapons.meleeAttackDamage = 30.0f;
    weapons.meleeRange = 1.5f;
    // Keep the delay below the duration, here 0.12 against 0.28, so that the blow lands during the
    // swing.
    weapons.meleeDelay = 0.12f;
    weapons.meleeDuration = 0.28f;
    weapons.meleeCamShakeAmount = 0.12f;
    weapons.reEnableMeleeAfterAction = 0.2f;
}

void AddInteraction(SceneObject& player) {
    auto& interaction = player.Add<InteractManager>();
    interaction.mask = LayerMask::Of({shooter_layers::Interactable()});
    // A little less than the 4.0 from which the sign of a pick-up is visible, so that the icon
    // shows before the thing is in reach.
    interaction.detectInteractionDistance = 3.5f;
    interaction.progressRequiredToInteract = 0.2f;
    interaction.canDrop = true;
    interaction.weaponGenericPickeable = WeaponPickUp();
}

/// The graviton's shot is a pull, which neither hums nor moves the model by itself.
void AddGraviton(SceneObject& player, WeaponController& weapons) {
    auto& graviton = player.Add<GravitonWeapon>();
    // `BuildViewRig` sets `mainCamera`, so this can only run after it.
    graviton.playerCamera = weapons.mainCamera->Object();
    graviton.hitLayer = LayerMask::Of({surface::object});
    graviton.maxDistance = 5.0f;
    graviton.lerpSpeed = 18.0f;

    // The reference is used only within this function. The handler below captures the controller
    // and the audio source instead, so it does not depend on where the list keeps its entries.
    CustomShotMethods& shot = weapons.customShot.emplace_back(CustomShotMethods{LoadWeapon("graviton")});
    AudioSource& hum = AddShooterAudio(player.AddChild("Hum"));
    hum.clip = shot.weapon->audioSFX.firing;
    hum.volume = 0.4f;
    shot.OnShoot.Subscribe(graviton, &GravitonWeapon::Graviton);
    shot.OnShoot.Subscribe(weapons, [&weapons, &hum] {
        weapons.id->GetInChildren<Animator>()->Play("Shoot");
        // `OnShoot` can come again while the clip still sounds. Without the test each shot would
        // start it afresh.
        if (!hum.IsPlaying()) {
            hum.Play();
        }
    });
}

void AddSounds(SceneObject& player, PlayerMovement& movement, WeaponController& weapons) {
    AudioSource& voice = AddShooterAudio(player.AddChild("Voice"));
    // Gives a handler with the clip and a volume of 0.6 already bound. One source is enough for
    // all of them, because one-shot sounds overlap instead of cutting each other off.
    const auto play = [&voice](AudioClipPtr clip) {
        return Bind(voice, &AudioSource::PlayOneShot, clip, 0.6f);
    };
    movement.events.OnJump.Subscribe(play(sounds::Jump()));
    movement.events.OnWallBounce.Subscribe(play(sounds::Landing()));
    movement.events.OnLand.Subscribe(play(sounds::Landing()));
    movement.events.OnSlide.Subscribe(play(sounds::Dash()));
    movement.events.OnStartDash.Subscribe(play(sounds::Dash()));
    player.Get<PlayerStats>()->events.OnDamage.Subscribe(play(sounds::Hurt()));
    player.Get<PlayerStats>()->events.OnHeal.Subscribe(play(sounds::PowerUp()));
    player.Get<InteractManager>()->events.OnFinishedInteraction.Subscribe(play(sounds::PickUp()));
    weapons.events.OnShoot.Subscribe(weapons, [&weapons, &voice] {
        // `CanMelee` is read at the moment of the shot and is not the setting `canMelee`. A shot
        // counts as a blow when it is false or when the weapon in hand is a melee one; the null
        // test covers empty hands. Other shots make no sound here.
        if (!weapons.CanMelee || (weapons.weapon && weapons.weapon->shootStyle == ShootStyle::Melee)) {
            voice.PlayOneShot(sounds::MeleeSwing());
        }
    });
}

void AddSoundManager() {
    SceneObject& manager = SceneObject::Create("SoundManager");
    // Goes on first, so that the source is already there when the manager is added.
    AddShooterAudio(manager);
    manager.Add<SoundManager>();
}

}  // namespace

// Has to run before anything asks for these templates. The input manager's name is given twice, as
// the key and as the template's own name, and the two should stay the same.
void RegisterShooterAssets() {
    Templates::Register(InputManager::templateName, {InputManager::templateName, [](SceneObject& root) {
                                                         root.Add<InputManager>();
                                                         root.Add<DeviceDetection>();
                                                     }});
    RegisterShooterHudTemplates();
}

SceneObject& AddShooterPlayer(Vec3 feet) {
    KeepLooseThingsApart();
    AddSoundManager();
    // The rig is older than the player, so that its effects read the input before the movement trims it.
    SceneObject& rig = SceneObject::Create("CameraRig", {feet + Vec3::up * eyeHeight});
    // With the feet at height 0 the rig starts at 1.65 and this origin at 0.2, which puts the
    // capsule between 0 and 1.8.
    SceneObject& player = SceneObject::Create(playerObjectName, {feet + Vec3::up * originHeight});
    player.SetTag(tags::player);
    player.SetLayer(shooter_layers::Player());
    AddBody(player);
    AddShade(player);
    AddShooterAudio(player);

    auto& movement = player.Add<PlayerMovement>();
    // At 1.0 above the origin, which is 1.2 above the feet.
    movement.orientation = player.AddChild("Orientation", Vec3::up * (chestHeight - originHeight));
    TuneWalking(movement);
    TuneJumping(movement);
    TuneWalls(movement);
    TuneView(movement);
    AddVitals(player);
    player.Add<PlayerStates>();
    AddWeapons(player);
    player.Add<WeaponStates>();
    AddInteraction(player);

    // The head lies at 1.45 above the origin, exactly where the rig was created, so the view does
    // not jump at the start. The movement, the body and the weapons must be on the player by now.
    BuildViewRig(rig, player, player.AddChild("Head", Vec3::up * (eyeHeight - originHeight)));
    AddGraviton(player, *player.Get<WeaponController>());
    AddSounds(player, movement, *player.Get<WeaponController>());
    AddShooterHud(player);
    return player;
}

}  // namespace driftline
