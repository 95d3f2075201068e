/*
 * Offsets the weapon against the look input so that it lags behind the view. OnFirstFrame records
 * the resting pose and picks the method, and OnFrame runs it only while the player is
 * controllable. The simple method eases toward a clamped offset and roll from the resting pose;
 * the pivot method turns the object about a pivot and pulls it back toward local zero.
 */
#include "shooter/effects/weapon_sway.h"

#include "engine/scene/find.h"
#include "shooter/effects/easing.h"
#include "shooter/inputs/input_manager.h"
#include "shooter/player/player_stats.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline::fennic {
namespace {

constexpr float swayPerPixel = 0.1f;
constexpr Vec2 swayPerStick{5.0f, 2.0f};
constexpr float aimingSteadiness = 5.0f;
constexpr float metresPerPixel = 0.01f;

}  // namespace

void WeaponSway::OnFirstFrame() {
    const Ref<SceneObject> body = FindObject(playerObjectName);
    player = body->Get<WeaponController>();
    rb = body->Get<RigidBody>();
    initialPosition = Object().LocalPosition();
    initialRotation = Object().LocalRotation();
    sway = swayMethod == SwayMethod::Simple ? &WeaponSway::SimpleSway : &WeaponSway::PivotSway;
}

void WeaponSway::OnFrame() {
    if (PlayerStats::Controllable()) {
        (this->*sway)();
    }
}

void WeaponSway::SimpleSway() {
    // With the default settings, a mousex of 10 and no stick input give an InputX of -1, a shift
    // of -0.02 and a roll of -4 degrees.
    InputX = -InputManager::mousex * swayPerPixel - InputManager::controllerx * swayPerStick.x;
    InputY = -InputManager::mousey * swayPerPixel - InputManager::controllery * swayPerStick.y;
    // Aiming divides the shift and the roll by 5 and multiplies the easing share by 5, so the
    // weapon strays less and settles faster.
    playerMultiplier = player->isAiming ? aimingSteadiness : 1.0f;
    const float share = Time::Delta() * playerMultiplier;

    const Vec3 lag{Clamp(InputX * amount, -maxAmount, maxAmount), Clamp(InputY * amount, -1.0f, 1.0f), 0.0f};
    EaseToward(Object(), initialPosition + lag / playerMultiplier, share * smoothAmount);

    const float roll = Clamp(InputX * tiltAmount, -maxTiltAmount, maxTiltAmount) / playerMultiplier;
    EaseToward(Object(), Quat::Euler(0.0f, 0.0f, roll) * initialRotation, share * smoothTiltAmount);
}

void WeaponSway::PivotSway() {
    const float dt = Time::Delta();
    const Vec2 turn{-InputManager::mousex, InputManager::mousey};
    // Dropping y keeps the axis horizontal even when the camera is rolled.
    const Vec3 levelRight = player->mainCamera->Object().Right().WithY(0.0f).Normalized();
    Object().RotateAround(pivot->Position(), Vec3::up, dt * swayRotationAmount.x * turn.x);
    Object().RotateAround(pivot->Position(), levelRight, dt * swayRotationAmount.y * turn.y);

    const Vec2 lag = Scaled(turn, swayMovementAmount) * metresPerPixel;
    // The rotations above add up from frame to frame; this pull toward identity is what brings the
    // weapon back.
    EaseToward(Object(), Pose{{lag.x, lag.y, 0.0f}, Quat::identity}, dt * swaySpeed);
}

}  // namespace driftline::fennic
