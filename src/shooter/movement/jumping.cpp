// PlayerMovement's jumps: from the ground, from a wall, in the air and just past a ledge.

#include "shooter/inputs/input_manager.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/player_stats.h"

namespace driftline::fennic {
namespace {

// On level ground the two shares add up to twice jumpForce, straight up. On a slope the floor's
// share tilts the jump away from it.
constexpr float upwardShare = 1.5f;
constexpr float floorNormalShare = 0.5f;
constexpr float slowestKeptRise = 0.5f;
constexpr float slowestHalvedDrift = 0.5f;

}  // namespace

void PlayerMovement::Jump() {
    // Stays false until ResetJump runs, jumpCooldown seconds later.
    readyToJump = false;
    --jumpCount;
    hasJumped = true;
    // Nothing looks at it again before the landing, so left set it would allow any number of jumps.
    canCoyote = false;
    if (doubleJumpResetsFallDamage) {
        stats->height = Object().Position().y;
    }
    if (wallRunning) {
        JumpOffWall();
    } else {
        JumpOffGroundOrAir();
    }
    SpendStamina(staminaLossOnJump);
    CallAfter(jumpCooldown, &PlayerMovement::ResetJump);
}

void PlayerMovement::JumpOffWall() {
    // Cleared first, so that the jump rises equally well from a slide down the wall.
    rb->velocity.y = 0.0f;
    rb->AddForce(Object().Up() * upwardsWallJumpForce);
    rb->AddForce(wallNormal * normalWallJumpForce, ForceMode::Impulse);
}

void PlayerMovement::JumpOffGroundOrAir() {
    rb->AddForce((Vec3::up * upwardShare + normalVector * floorNormalShare) * jumpForce);
    // A jump just past a ledge can be steered too, since grounded is already false by then.
    if (!grounded && directionalJumpMethod != DirectionalJumpMethod::None && maxJumps > 1 &&
        !wallOpposite()) {
        SteerAirJump();
    }
    // A fall or a slow rise is cancelled and a faster rise is halved: -6 becomes 0, and 4 becomes
    // 2.
    rb->velocity.y = rb->velocity.y < slowestKeptRise ? 0.0f : rb->velocity.y * 0.5f;
}

void PlayerMovement::SteerAirJump() {
    const Vec3 input{InputManager::x, 0.0f, InputManager::y};
    if (Dot(rb->velocity, input) > slowestHalvedDrift) {
        rb->velocity *= 0.5f;
    }
    // The impulse is divided by the body's mass; the velocity change of the other branch is not.
    if (directionalJumpMethod == DirectionalJumpMethod::InputBased) {
        rb->AddForce(orientation->DirectionToWorld(input) * directionalJumpForce, ForceMode::Impulse);
    } else {
        rb->AddForce(orientation->Forward() * std::abs(input.z) * directionalJumpForce,
                     ForceMode::VelocityChange);
    }
}

// StopGrounded starts the timer at coyoteJumpTime and it runs down here, so 0.2 leaves a fifth of
// a second to jump. After a jump, canCoyote stays as Jump left it until StandOn clears hasJumped.
void PlayerMovement::HandleCoyoteJump() {
    coyoteTimer = grounded ? 0.0f : coyoteTimer - Time::Delta();
    if (!hasJumped) {
        canCoyote = coyoteTimer > 0.0f && readyToJump;
    }
}

}  // namespace driftline::fennic
