#pragma once

#include "engine/net/client/network_view.h"
#include "engine/physics/rigid_body.h"

namespace driftline::TamselCity {

/// Marks a vehicle of the sample. Nothing reads it yet.
class Car : public Component {
public:
    enum class CarState { FREE = 0, OCCUPIED = 1 };

    CarState State = CarState::FREE;
};

/// A body that runs at a fixed speed and faces where it looks. A copy runs on by the last inputs between
/// packets, and jumps to the pose in each.
class tryPlayer : public NetworkComponent, public StateStreamer {
public:
    struct InputStr {
        float LookX = 0.0f;
        float LookZ = 0.0f;
        float RunX = 0.0f;
        float RunZ = 0.0f;
        bool Jump = false;
    };

    InputStr Input;
    Ref<RigidBody> Rigidbody;
    Quat LookRotation;
    bool Grounded = true;

    /// The sample has nothing that hits.
    void OnHit(Vec3 /*direction*/) {}
    void OnHitRpc(Vec3 /*direction*/) {}

    void WriteState(StateStream& stream) const override;
    void ReadState(StateStream& stream, const MessageInfo& info) override;

private:
    void OnCreate() override { Rigidbody = Get<RigidBody>(); }
    void OnPhysicsStep() override;
};

}  // namespace driftline::TamselCity
