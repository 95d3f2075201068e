#pragma once

#include "engine/physics/physics.h"

namespace driftline::fennic {

/// Pulls the object that it caught last toward a point in front of the camera.
class GravitonWeapon : public Component {
public:
    Ref<SceneObject> playerCamera;
    float maxDistance = 0.0f;
    LayerMask hitLayer;
    float lerpSpeed = 0.0f;

    /// One step of the pull, for a custom shot method.
    void Graviton();

private:
    RayHit obj;
};

}  // namespace driftline::fennic
