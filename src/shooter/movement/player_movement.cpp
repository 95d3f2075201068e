/*
 * Runs the body's set-up, physics step, ground contact, stamina and dash charges. OnPhysicsStep
 * caps the speed, delivers the push that Movement has gathered, then sees to stamina and walls.
 * Leaving the ground is noticed by absence: floor contact keeps postponing a delayed StopGrounded,
 * which comes due once the contact ends. StandOn and StopGrounded also set the jump count,
 * hasJumped and the coyote timer that the jumps rely on.
 */
#include "shooter/movement/player_movement.h"

#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/managers/utilities.h"
#include "shooter/player/player_stats.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

// At a physics step of 0.02 s the ground is lost 0.06 s after the last floor contact, so a small
// bump does not count as a fall.
constexpr float stepsUntilAirborne = 3.0f;
constexpr float slowestMovement = 0.2f;

}  // namespace

void PlayerMovement::OnCreate() {
    CaptureCursor(true);
    Templates::Load(InputManager::templateName).Spawn();
    rb = Get<RigidBody>();
    _audio = Get<AudioSource>();
    weapon = Get<WeaponController>();
    stats = Get<PlayerStats>();
}

void PlayerMovement::OnFirstFrame() {
    // Taken before any crouch, as the standing size that StopCrouch returns to.
    playerScale = Object().LocalScale();
    canRun = canJump = true;
    jumpCount = maxJumps;
    // Each pass adds one charge together with its icon, so the two start out equal in number.
    while (canDash && !infiniteDashes && currentDashes < amountOfDashes) {
        RegainDash();
    }
    ResetStamina();
    events.OnSpawn.Raise();
}

void PlayerMovement::OnPhysicsStep() {
    // The cap covers the whole velocity, falling included, and keeps its direction.
    rb->velocity = ClampLength(rb->velocity, maxSpeedAllowed);
    DeliverPush();
    HandleStamina();
    if (canWallBounce) {
        HandleWallBounce();
    }
    if (canWallRun && PlayerStats::Controllable()) {
        HandleWallRun();
    }
}

bool PlayerMovement::IsMoving() const {
    return Speed() > slowestMovement;
}

void PlayerMovement::OnContactBegin(const Collision& collision) {
    if (collision.Object().HasTag(tags::weapons)) {
        Physics::IgnoreCollision(*collision.collider, *collision.ownCollider);
    }
}

void PlayerMovement::OnContactStay(const Collision& collision) {
    if (!whatIsGround.Contains(collision.Object().Layer())) {
        return;
    }
    for (const ContactPoint& contact : collision.contacts) {
        if (Angle(contact.normal, Vec3::up) < maxSlopeAngle) {
            StandOn(contact.normal);
        }
    }
    // StandOn has just cleared the flag if a contact was level enough, so the countdown starts
    // afresh. With steep contacts alone, a countdown already running is left to finish.
    if (!cancellingGrounded) {
        cancellingGrounded = true;
        CallAfter(stepsUntilAirborne * Time::Step(), &PlayerMovement::StopGrounded);
    }
}

void PlayerMovement::StandOn(Vec3 floorNormal) {
    // Only a real landing refills the jumps. Right after take-off the floor may still touch, but
    // grounded is still true then, so hasJumped and the spent jump remain.
    if (!grounded) {
        events.OnLand.Raise();
        hasJumped = false;
        jumpCount = maxJumps;
    }
    grounded = true;
    normalVector = floorNormal;
    cancellingGrounded = false;
    CancelCalls(&PlayerMovement::StopGrounded);
}

void PlayerMovement::StopGrounded() {
    grounded = false;
    coyoteTimer = coyoteJumpTime;
}

void PlayerMovement::HandleStamina() {
    if (!usesStamina || stats->isDead || !PlayerStats::Controllable()) {
        return;
    }
    const float before = stamina;
    // A jump or slide can take stamina below zero. Between zero and the minimum neither test
    // changes the flags: with a minimum of 2, an exhausted player has to rest up to 2 before
    // running or jumping again.
    if (stamina <= 0.0f) {
        stamina = 0.0f;
        canRun = canJump = false;
    }
    if (stamina >= minStaminaRequiredToRun) {
        canRun = canJump = true;
    }
    RegainAndSpendStamina(Time::Delta());
    ShowStamina(stamina != before);
}

void PlayerMovement::RegainAndSpendStamina(float dt) {
    const bool belowRun = currentSpeed < runSpeed;
    // If walking costs stamina, rest means no movement input; otherwise any limit below runSpeed
    // is rest.
    const bool rests =
        LoseStaminaWalking ? belowRun && !InputManager::HasMovement() : belowRun || currentSpeed <= walkSpeed;
    if (rests && stamina < maxStamina) {
        stamina += dt * staminaRegenMultiplier;
    }
    // The exact comparison works because ChooseRunningSpeed assigns runSpeed itself.
    if (currentSpeed == runSpeed && canRun && !wallRunning) {
        stamina -= dt;
    }
    if (belowRun && LoseStaminaWalking && InputManager::HasMovement()) {
        // Walking costs its share of running: at 5 against 10, half a second of stamina each
        // second.
        stamina -= dt * walkSpeed / runSpeed;
    }
}

void PlayerMovement::SpendStamina(float amount) {
    if (usesStamina) {
        stamina -= amount;
    }
}

void PlayerMovement::ShowStamina(bool hasChanged) const {
    if (!staminaSlider) {
        Log::Warning("REMEMBER: You forgot to attach your StaminaSlider UI Component, so it won´t be shown.");
        return;
    }
    // The bar shows only while stamina is changing.
    staminaSlider->Object().SetActive(hasChanged);
    staminaSlider->maxValue = maxStamina;
    staminaSlider->SetValue(stamina);
}

void PlayerMovement::RegainDash(const Component& /*sender*/, DashSpent /*args*/) {
    CallAfter(dashCooldown, [this] { RegainDash(); });
    // Expects currentDashes to be lowered already, which makes it the index of the last icon: from
    // 3 charges to 2, it removes the third.
    if (HasIndex(dashElements, currentDashes)) {
        DestroyIfPresent(dashElements[currentDashes]);
        dashElements.erase(dashElements.begin() + currentDashes);
    }
}

void PlayerMovement::RegainDash() {
    ++currentDashes;
    dashElements.emplace_back(dashUIElement.Spawn({.parent = dashUIContainer}));
}

}  // namespace driftline::fennic
