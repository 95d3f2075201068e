/*
 * Swings the weapon while the player has footing, by one of two methods. The original one eases
 * the position around midPoint along a sine that advances with the distance walked. The detailed
 * one keeps a running phase in bobSpeed, derives an offset and angles from it and from the input,
 * and eases toward both. Both take the speed from the rigid body that the player's movement
 * component holds.
 */
#include "shooter/effects/weapon_bob.h"

#include "shooter/effects/easing.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/movement/player_movement.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

constexpr float metresPerRadian = 1.5f;
constexpr Vec3 originalSwing{0.02f, 0.03f, 0.02f};
constexpr float originalFollowRate = 10.0f;
constexpr float radiansPerMetre = 0.5f;
constexpr float idleRadiansPerFrame = 0.01f;

}  // namespace

void WeaponBob::OnFirstFrame() {
    rb = PlayerMovement->rb;
    midPoint = Object().LocalPosition();
    startRot = Object().LocalRotation();
    // Chosen once, so a later change of bobMethod has no effect.
    bob = bobMethod == BobMethod::Original ? &WeaponBob::OriginalBob : &WeaponBob::DetailedBob;
}

void WeaponBob::OnFrame() {
    if (PlayerMovement->HasFooting()) {
        (this->*bob)();
    }
}

void WeaponBob::OriginalBob() {
    const float dt = Time::Delta();
    // A step in radians, not a speed: 3 m/s over a frame of 0.02 s gives 0.04.
    speed = rb->velocity.Length() / metresPerRadian * dt;
    if (InputManager::HasMovement()) {
        movement = std::sin(timer);
        timer = Repeat(timer + speed, 2.0f * pi);
    } else {
        timer = Lerp(timer, 0.0f, dt);
    }
    // Both axes at 1 add up to 2, so the cap gives a diagonal the effort of a straight walk.
    const float effort = std::min(std::abs(InputManager::x) + std::abs(InputManager::y), 1.0f);
    const Vec3 target = movement != 0.0f ? midPoint + originalSwing * (movement * distance * effort)
                                         : midPoint.WithZ(Object().LocalPosition().z);
    EaseToward(Object(), target, originalFollowRate * dt);
}

void WeaponBob::DetailedBob() {
    const float dt = Time::Delta();
    const float pace = PlayerMovement->grounded ? rb->velocity.Length() * radiansPerMetre : 1.0f;
    // Advances before the two calls below, so that both read the same phase. At 4 m/s on the
    // ground and 0.02 s this adds 0.04 + 0.01; the fixed part keeps the weapon moving at rest.
    bobSpeed += dt * pace + idleRadiansPerFrame;
    bobPos = StrideOffset();
    bobRot = StrideAngles();

    const float factor = PlayerMovement->weapon->isAiming ? aimingMultiplier : 1.0f;
    // This target is measured from local zero; midPoint plays no part here.
    EaseToward(Object(), bobPos * factor, dt * translationSpeed);
    Object().SetLocalRotation(
        Slerp(Object().LocalRotation(), Quat::Euler(bobRot * factor), dt * rotationSpeed));
}

Vec3 WeaponBob::StrideOffset() const {
    const Vec3 swing{bobLimit.x * bobCos(), bobLimit.y * bobSin(), 0.0f};
    const Vec3 lag = Scaled({InputManager::x, rb->velocity.y, InputManager::y}, movementLimit);
    return swing - lag;
}

Vec3 WeaponBob::StrideAngles() const {
    // The doubled phase pitches the weapon through two cycles for each cycle of the sideways
    // swing.
    const float pitch = rotationMultiplier.x * std::sin(2.0f * bobSpeed);
    if (InputManager::x == 0.0f) {
        return {pitch * 0.5f, 0.0f, 0.0f};
    }
    return {pitch, rotationMultiplier.y * bobCos(), rotationMultiplier.z * bobCos() * InputManager::x};
}

}  // namespace driftline::fennic
