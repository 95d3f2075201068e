#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace driftline::fennic {

class PlayerMovement;

class Breathing : public Component {
public:
    Ref<RigidBody> Player;
    float amplitude = 0.2f;
    float frequency = 2.0f;  ///< Radians a second.
    bool applyRotation = false;

private:
    void OnFrame() override;
};

/// Nods with the stride, from walking speed upward.
class HeadBob : public Component {
public:
    Ref<RigidBody> Player;
    float headBobAmplitude = 0.0f;
    float headBobFrequency = 0.0f;
    bool jumping = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 origPos;
    Quat origRot;
};

/// Leans into the direction of the movement input.
class CameraTilt : public Component {
public:
    Ref<PlayerMovement> player;
    float tiltSpeed = 0.0f;
    float tiltAmount = 0.0f;  ///< Degrees.

private:
    void OnFrame() override;
};

/// Keeps the camera rig at the head without taking on the body's scale.
class MoveCamera : public Component {
public:
    Ref<SceneObject> head;

private:
    void OnFrame() override { Object().SetPosition(head->Position()); }
};

}  // namespace driftline::fennic
