#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace driftline::fennic {

class PlayerMovement;
class WeaponController;

/// Widens the view with speed, and brings it back after aiming and after the kick of a shot.
class CameraFOVManager : public Component {
public:
    Ref<RigidBody> player;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Approach(float fieldOfView, float rate);

    float baseFOV = 0.0f;
    Ref<Camera> cam;
    Ref<PlayerMovement> movement;
    Ref<WeaponController> weapon;
};

}  // namespace driftline::fennic
