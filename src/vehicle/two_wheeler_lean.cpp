/*
 * Works out each frame the lean that would balance the present bend, eases toward it, and poses
 * its own object and then the wheel models to match. The rigid body is only read.
 */
#include "vehicle/two_wheeler_lean.h"

#include "engine/physics/physics.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/wheel_collider.h"

namespace driftline {

void TwoWheelerLean::OnEnable() {
    if (FindCarOrDisable()) {
        angle = angleVelocity = 0.0f;
    }
}

void TwoWheelerLean::OnFrame() {
    angle = SmoothDamp(angle, BalancingAngle(), angleVelocity, smoothTime, Time::Delta());
    const Quat roll = Quat::AngleAxis(-angle, Vec3::forward);
    const Quat pitch = Quat::AngleAxis(-lift, Vec3::right);
    // The inner bracket cancels the shift that the pitch gives the rear hub, so the hub stays put
    // as lift changes.
    Object().SetLocalPose({restPosition + roll * (rearHub - pitch * rearHub), roll * pitch});

    const SceneObject& frame = *Object().Parent();
    const Pose upright{frame.PointToWorld(restPosition), frame.Rotation()};
    const Pose tilted = Object().WorldPose();
    for (const VKTA_WheelCollider* wheel : Car().AllWheelColliders()) {
        if (wheel != nullptr && wheel->wheelModel && wheel->IsAttached()) {
            SceneObject& model = *wheel->wheelModel;
            // Keeps the model's place relative to the upright pose and carries it over to the
            // tilted one.
            model.SetWorldPose({tilted.ToWorld(upright.ToLocal(model.Position())),
                                tilted.rotation * upright.rotation.Inverse() * model.Rotation()});
        }
    }
}

float TwoWheelerLean::BalancingAngle() const {
    const RigidBody& body = Car().Rigid();
    const float pull = Car().IsGrounded() ? body.angularVelocity.y * body.LocalVelocity().z : 0.0f;
    // At 0.5 radians a second and 10 m/s the pull is 5, which against a gravity of 9.81 gives
    // about 27 degrees.
    return Clamp(std::atan2(pull, Physics::gravity.Length()) * radiansToDegrees, -maxAngle, maxAngle);
}

}  // namespace driftline
