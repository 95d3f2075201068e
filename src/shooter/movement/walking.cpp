// PlayerMovement on the ground: pushing, friction, the speed limits, crouching and footsteps.

#include "engine/core/random.h"
#include "engine/render/particle_emitter.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/movement/player_movement.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

constexpr float extraGravity = 10.0f;
constexpr float inputDeadZone = 0.05f;
constexpr float creepSpeed = 0.02f;
constexpr float restSpeed = 0.01f;
constexpr float fastSpeedLineRate = 200.0f;
constexpr float slowSpeedLineRate = 70.0f;
constexpr float silentSpeed = 0.1f;
constexpr float metresPerStepTimer = 15.0f;
constexpr float stepPitchVariation = 0.3f;
constexpr float floorSearchMargin = 0.01f;

/// Along one axis: the body drifts with no input, or moves against it.
bool NeedsBraking(float input, float speed, float threshold) {
    // With input 1, a speed of -3 brakes and a speed of 3 does not. The threshold keeps tiny
    // drifts from being pushed back and forth.
    return std::abs(speed) > threshold && (std::abs(input) < inputDeadZone || input * speed < 0.0f);
}

// Input against the excess speed is not too fast, so the player can still slow down.
bool IsTooFast(float input, float speed, float limit) {
    return (input > 0.0f && speed > limit) || (input < 0.0f && speed < -limit);
}

// Null for a layer without a set of its own. The pointer leads into `footsteps` and must not
// outlive it.
const std::vector<AudioClipPtr>* StepsOn(const PlayerMovement::FootStepsAudio& footsteps, int layer) {
    switch (layer) {
        case surface::ground: return &footsteps.defaultStep;
        case surface::grass: return &footsteps.grassStep;
        case surface::metal: return &footsteps.metalStep;
        case surface::mud: return &footsteps.mudStep;
        case surface::wood: return &footsteps.woodStep;
        default: return nullptr;
    }
}

}  // namespace

void PlayerMovement::Movement(bool move) {
    const float dt = Time::Delta();
    rb->AddForce(Vec3::down * extraGravity * dt);
    const Vec2 mag = VelocityRelativeToLook();
    // Friction has to see the input before LimitInput clears it. In the other order, a key held at
    // full speed would look released and the body would brake.
    ApplyFriction(mag);
    LimitInput(mag);
    // Friction weakens along with the speed, so the last of the drift is ended here.
    if (Speed() < creepSpeed) {
        rb->velocity = Vec3::zero;
    }
    if (!move) {
        return;
    }
    const float control = grounded ? 1.0f : controlAirborne;
    const float weight = weapon->weapon ? weapon->weapon->weightMultiplier : 1.0f;
    // In the air, a controlAirborne of 0.5 leaves half of the sideways input and a quarter of the
    // forward one.
    const Vec3 wish{InputManager::x * control, 0.0f, InputManager::y * Square(control)};
    // Added up because frames and physics steps do not run one for one; DeliverPush takes the sum.
    pendingPush += orientation->DirectionToWorld(wish) * acceleration * dt / weight;
}

/// On the ground the push stops at the limit. Overshooting it and being cut back a frame later would make
/// the pace judder, and depend on the frame rate.
void PlayerMovement::DeliverPush() {
    // The speed that one unit of force adds in a step: with 0.02 s and a mass of 1, a force of 500
    // adds 10.
    const float speedPerForce = Time::Step() / rb->mass;
    // The exchange empties the sum, so no push is delivered twice.
    Vec3 change = std::exchange(pendingPush, {}) * speedPerForce;
    if (grounded) {
        const Vec3 level = rb->velocity.WithY(0.0f);
        // The bound is never below the present pace, so a push can turn a faster body but not
        // brake it. With a limit of 10, a body at 8 given 5 more along its way gets only 2; one at
        // 14 gets nothing.
        change = ClampLength(level + change, std::max(currentSpeed, level.Length())) - level;
    }
    rb->AddForce(change / speedPerForce);
}

/// The direction is that on the ground plane, the length that of the whole velocity.
Vec2 PlayerMovement::VelocityRelativeToLook() const {
    // Measured from +z toward +x, as yaw is. Looking at 90 degrees and moving along +x at 5 gives
    // a difference of 0, so x is 0 and y, the forward part, is 5.
    const float heading = std::atan2(rb->velocity.x, rb->velocity.z) * radiansToDegrees;
    const float offLook = DeltaAngle(orientation->EulerAngles().y, heading) * degreesToRadians;
    return Vec2{std::sin(offLook), std::cos(offLook)} * Speed();
}

void PlayerMovement::ApplyFriction(Vec2 mag) {
    // A jump keeps its pace: friction is off from the key press until the landing.
    if (!grounded || InputManager::jumping || hasJumped) {
        return;
    }
    const float force = acceleration * Time::Delta();
    if (InputManager::crouching) {
        // This force would stop the body within one step. It serves as the upper bound, so a slow
        // slide is not thrown into reverse.
        const Vec3 forceToStop = -rb->velocity * rb->mass / Time::Step();
        rb->AddForce(ClampLength(forceToStop, force * slideCounterMovement));
        return;
    }
    // Each axis brakes by itself, so releasing the sideways key does not slow a forward run.
    if (NeedsBraking(InputManager::x, mag.x, threshold)) {
        rb->AddForce(orientation->Right() * force * -mag.x * frictionForceAmount);
    }
    if (NeedsBraking(InputManager::y, mag.y, threshold)) {
        rb->AddForce(orientation->Forward() * force * -mag.y * frictionForceAmount);
    }
    if (rb->velocity.WithY(0.0f).Length() > currentSpeed) {
        // The vertical speed is put back, so the limit does not hold up a fall.
        rb->velocity = (rb->velocity.Normalized() * currentSpeed).WithY(rb->velocity.y);
    }
}

void PlayerMovement::LimitInput(Vec2 mag) const {
    // This changes the shared input itself, so whatever reads it later in the frame sees the zero
    // too, as the push in Movement does.
    if (IsTooFast(InputManager::x, mag.x, currentSpeed)) {
        InputManager::x = 0.0f;
    }
    if (IsTooFast(InputManager::y, mag.y, currentSpeed)) {
        InputManager::y = 0.0f;
    }
}

void PlayerMovement::HandleVelocities() {
    HandleSpeedLines();
    if (isCrouching) {
        // The limit set by StartCrouch stays in force.
        return;
    }
    // The held weapon is read without a test of its own, so IsAimingWeapon has to be false when
    // there is none.
    if (weapon->IsAimingWeapon() && weapon->weapon->setMovementSpeedWhileAiming) {
        currentSpeed = weapon->weapon->movementSpeedWhileAiming;
    } else if ((InputManager::sprinting || autoRun) && canRun && Speed() >= restSpeed) {
        // The speed test keeps a player who only holds the key from being given runSpeed, which
        // would cost stamina at a standstill.
        ChooseRunningSpeed();
    } else {
        currentSpeed = walkSpeed;
    }
}

void PlayerMovement::ChooseRunningSpeed() {
    const bool heldByTrigger = !canRunWhileShooting && InputManager::shooting;
    if ((!canRunBackwards && InputManager::y < 0.0f) || (heldByTrigger && weapon->weapon)) {
        // Eased rather than set: from 10 to 5 with a deceleration of 10 takes half a second.
        currentSpeed = MoveToward(currentSpeed, walkSpeed, loseSpeedDeceleration * Time::Delta());
    }
    // Both tests can fail, as when the trigger is held with empty hands while moving forward; the
    // limit then stays as it was.
    if ((canRunBackwards || Dot(orientation->Forward(), rb->velocity) > 0.0f) && !heldByTrigger) {
        currentSpeed = runSpeed;
    }
}

void PlayerMovement::HandleSpeedLines() {
    if (!useSpeedLines) {
        return;
    }
    if (Speed() > minSpeedToUseSpeedLines) {
        speedLines->Play();
    } else {
        speedLines->Stop();
    }
    speedLines->emissionRate =
        speedLinesAmount * (Speed() > runSpeed ? fastSpeedLineRate : slowSpeedLineRate);
}

void PlayerMovement::StartCrouch() {
    isCrouching = true;
    currentSpeed = crouchSpeed;
    // The small margin lets a body held at walkSpeed slide even if it measures slightly under it.
    if (Speed() >= walkSpeed - restSpeed && grounded && allowSliding && !hasJumped) {
        events.OnSlide.Raise();
        rb->AddForce(orientation->Forward() * slideForce);
        SpendStamina(staminaLossOnSlide);
    }
}

void PlayerMovement::StopCrouch() {
    isCrouching = false;
    // MoveToward does not overshoot, so repeated calls end exactly at playerScale and this test
    // then fails.
    if (Object().LocalScale() != playerScale) {
        Object().SetLocalScale(
            MoveToward(Object().LocalScale(), playerScale, Time::Delta() * crouchTransitionSpeed));
    }
}

void PlayerMovement::FootSteps() {
    const float stride = 1.0f - footstepSpeed;
    if (!grounded || Speed() <= silentSpeed) {
        // Refilled while still or airborne, so the first step sounds after a full stride.
        stepTimer = stride;
        return;
    }
    // The timer falls with distance, not time. A footstepSpeed of 0.7 leaves a stride of 0.3,
    // which is 4.5 metres a step at any pace.
    stepTimer -= Time::Delta() * Speed() / metresPerStepTimer;
    if (stepTimer <= 0.0f) {
        stepTimer = stride;
        PlayFootstep();
    }
}

void PlayerMovement::PlayFootstep() const {
    _audio->pitch = 1.0f + Random().Range(-stepPitchVariation, stepPitchVariation);
    const Vec3 eyes = playerCam->Position();
    const auto floor = Physics::Raycast(eyes, Vec3::down, eyes.y + floorSearchMargin, whatIsGround);
    // No floor, a layer without a set and an empty set all end in silence.
    const auto* clips = floor ? StepsOn(footsteps, floor->Object().Layer()) : nullptr;
    if (clips != nullptr && !clips->empty()) {
        _audio->PlayOneShot(Random().Pick(*clips), footstepVolume);
    }
}

}  // namespace driftline::fennic
