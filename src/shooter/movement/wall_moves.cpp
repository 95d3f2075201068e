// PlayerMovement at walls: running along one at the side, and bouncing off one ahead.

#include "shooter/inputs/input_manager.h"
#include "shooter/movement/player_movement.h"
#include "shooter/player/player_stats.h"

namespace driftline::fennic {
namespace {

constexpr float sideReach = 0.8f;
constexpr float alongWallPush = 10.0f;
constexpr float clingForce = 100.0f;

}  // namespace

// The ray starts at the object's own position. The result is empty when nothing in
// whatIsWallRunWall lies within reach, so callers must test it before reading a normal.
std::optional<RayHit> PlayerMovement::FindWall(Vec3 direction, float reach) const {
    return Physics::Raycast(Object().Position(), direction, reach, whatIsWallRunWall);
}

// Casts down against the same layers as the side and front casts, so a surface outside
// whatIsWallRunWall does not count as near ground here.
bool PlayerMovement::IsHighEnoughForWalls() const {
    return !FindWall(Vec3::down, wallMinimumHeight);
}

void PlayerMovement::HandleWallBounce() {
    // Refreshed before any test, because the reflection further down dereferences this hit and
    // must see the wall of the current call.
    wallOppositeHit = FindWall(orientation->Forward(), oppositeWallDetectionDistance);
    const bool isAsked = InputManager::jumping && InputManager::y > 0.0f && PlayerStats::Controllable();
    if (!isAsked || !wallOpposite() || !IsHighEnoughForWalls()) {
        return;
    }
    if (resetJumpsOnWallBounce) {
        // Leaves one jump fewer than a full set: with maxJumps at 2, one jump remains after the
        // bounce.
        jumpCount = maxJumps - 1;
    }
    events.OnWallBounce.Raise();
    // Mirrors the facing direction, not the velocity. Facing (0, 0, 1) into a wall with normal (0,
    // 0, -1) gives (0, 0, -1), straight back, however the body was moving.
    const Vec3 rebound = Reflect(orientation->Forward(), wallOppositeHit->normal);
    rb->AddForce(rebound * wallBounceForce, ForceMode::VelocityChange);
    rb->AddForce(Object().Up() * wallBounceUpwardsForce, ForceMode::Impulse);
}

// Both side hits are renewed before the decision, since WallRun reads their normals. The else
// branch runs on every call without a run, so StopWallRun has to tolerate being repeated.
void PlayerMovement::HandleWallRun() {
    wallLeftHit = FindWall(-orientation->Right(), sideReach);
    wallRightHit = FindWall(orientation->Right(), sideReach);
    if (InputManager::y > 0.0f && (wallLeft() || wallRight()) && IsHighEnoughForWalls() &&
        Speed() > walkSpeed) {
        WallRun();
    } else {
        StopWallRun();
    }
}

void PlayerMovement::WallRun() {
    // With walls on both sides the right one wins. The normal is kept in a field because
    // StopWallRun pushes along it after the hits may have become empty.
    wallNormal = wallRight() ? wallRightHit->normal : wallLeftHit->normal;
    const Vec3 along = Cross(wallNormal, Object().Up()).Normalized();
    // The cross product can point either way along the wall, and the sign turns it to where the
    // player faces. A wall on the right with normal (-1, 0, 0) gives along = (0, 0, -1); facing
    // (0, 0, 1) makes the sign -1, so the push is (0, 0, 10).
    wallDirection = along * Sign(Dot(along, orientation->Forward())) * alongWallPush;

    if (cancelWallRunMethod == CancelWallRunMethod::Timer && wallRunning) {
        wallRunTimer -= Time::Delta();
        if (wallRunTimer <= 0.0f) {
            rb->AddForce(wallNormal * stopWallRunningImpulse, ForceMode::Impulse);
            StopWallRun();
        }
    }
    // Comes after wallDirection is computed, as StartWallRun uses it for its opening impulse.
    if (!wallRunning) {
        StartWallRun();
    }

    rb->useGravity = useGravity;
    if (useGravity && rb->velocity.y < 0.0f) {
        rb->AddForce(Object().Up() * wallrunGravityCounterForce);
    }
    rb->velocity = ClampLength(rb->velocity, maxWallRunSpeed);
    // Steering away from the wall drops the pull toward it, so the player can leave; otherwise the
    // force against the normal keeps the body close enough for the side cast.
    const bool steersAway = (wallRight() && InputManager::x < 0.0f) || (wallLeft() && InputManager::x > 0.0f);
    if (!steersAway) {
        rb->AddForce(-wallNormal * clingForce);
    }
    rb->AddForce(wallDirection);
}

void PlayerMovement::StartWallRun() {
    wallRunning = true;
    wallRunTimer = wallRunDuration;
    events.OnStartWallRun.Raise();
    // Cancels any rise or fall before the impulse, so the run starts level.
    rb->velocity.y = 0.0f;
    rb->AddForce(wallDirection, ForceMode::Impulse);
    if (resetJumpsOnWallrun) {
        jumpCount = maxJumps;
    }
}

void PlayerMovement::StopWallRun() {
    // The event, the push away from the wall and the jump count belong to the end of a run. The
    // guard keeps them from repeating on calls when no run is under way.
    if (wallRunning) {
        events.OnStopWallRun.Raise();
        rb->AddForce(wallNormal * stopWallRunningImpulse, ForceMode::Impulse);
        if (resetJumpsOnWallrun) {
            jumpCount = maxJumps - 1;
        }
    }
    wallRunning = false;
    rb->useGravity = true;
}

}  // namespace driftline::fennic
