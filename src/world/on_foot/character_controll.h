#pragma once

#include "engine/net/client/network_view.h"

namespace driftline {

class Camera;
class CharacterController;
class FixedTouchField;
class JoyStick;

/// Walks and turns the character, on its owner's device alone.
class CharacterControll : public Component {
public:
    float walkingSpeed = 7.5f;
    float runningSpeed = 11.5f;
    float gravity = 20.0f;
    Ref<Camera> playerCamera;
    float lookSpeed = 2.0f;  ///< Degrees for each unit of LookAxis.
    float lookXLimit = 45.0f;
    Vec2 RunAxis;   ///< Sideways and forwards.
    Vec2 LookAxis;  ///< Yaw and pitch.
    bool canMove = true;

    /// For good: nothing slows the character down again.
    void Run() { walkingSpeed = runningSpeed; }

private:
    void OnCreate() override;
    void OnFrame() override;

    float Speed() const;
    void Walk();
    void Look();

    Ref<NetworkView> pw;
    Ref<CharacterController> characterController;
    Vec3 moveDirection;
    float rotationX = 0.0f;
};

/// Feeds the CharacterControll of its object from the objects "Joystick" and "Touchfield".
class MobileInput : public Component {
private:
    void OnFrame() override;
    void FindControls();

    Ref<SceneObject> Fixed;
    Ref<SceneObject> joy;
    Ref<JoyStick> joyStick;
    Ref<FixedTouchField> TouchField;
};

}  // namespace driftline
