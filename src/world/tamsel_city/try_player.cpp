/*
 * Turns run and look inputs into a body's velocity and facing on each physics step, and streams
 * those inputs together with the pose. ReadState overwrites the same Input that OnPhysicsStep
 * reads, so received values drive a copy through the same code as local ones.
 */
#include "world/tamsel_city/try_player.h"

namespace driftline::TamselCity {
namespace {

constexpr float runSpeed = 10.0f;
constexpr float jumpSpeed = 5.0f;
constexpr float shortestLook = 0.01f;

Vec3 AtMostOneLong(float x, float z) {
    // A received number can be too large to square.
    constexpr float limit = 1e6f;
    return ClampLength(Vec3{Clamp(x, -limit, limit), 0.0f, Clamp(z, -limit, limit)}, 1.0f);
}

}  // namespace

void tryPlayer::WriteState(StateStream& stream) const {
    stream.Write(Input.RunX, Input.RunZ, Input.LookX, Input.LookZ, Object().Position(), Object().Rotation());
}

void tryPlayer::ReadState(StateStream& stream, const MessageInfo& /*info*/) {
    Pose pose;
    // The order must stay the one in which WriteState writes.
    stream.Read(Input.RunX, Input.RunZ, Input.LookX, Input.LookZ, pose.position, pose.rotation);
    Object().SetWorldPose(pose);
}

void tryPlayer::OnPhysicsStep() {
    const Vec3 run = AtMostOneLong(Input.RunX, Input.RunZ);
    const Vec3 look = AtMostOneLong(Input.LookX, Input.LookZ);
    // Height keeps its own speed, so gravity still acts. An input of (3, 4) is cut to (0.6, 0.8)
    // and runs at 6 and 8.
    Rigidbody->velocity = (run * runSpeed).WithY(Rigidbody->velocity.y);
    // A look of almost no length has no direction, so the last facing is held.
    if (look.Length() > shortestLook) {
        LookRotation = Quat::Yaw(SignedAngle(Vec3::forward, look, Vec3::up));
    }
    Object().SetRotation(LookRotation);
    if (Input.Jump && Grounded) {
        Rigidbody->velocity.y = jumpSpeed;
    }
}

}  // namespace driftline::TamselCity
