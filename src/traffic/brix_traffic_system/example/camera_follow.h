#pragma once

#include "engine/scene/component.h"

namespace driftline::BrixTrafficSystem {

/// Eases round behind its target, and to a height above it.
class CameraFollow : public Component {
public:
    bool shouldRotate = true;
    Ref<SceneObject> target;
    float distance = 10.0f;
    float height = 5.0f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;

private:
    void OnPhysicsStep() override;

    float wantedRotationAngle = 0.0f;
    float wantedHeight = 0.0f;
    float currentRotationAngle = 0.0f;
    float currentHeight = 0.0f;
    Quat currentRotation;
};

}  // namespace driftline::BrixTrafficSystem
