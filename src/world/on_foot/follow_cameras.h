#pragma once

#include "engine/scene/component.h"

namespace driftline {

class FixedTouchField;

/// A rig that trails its target and is turned by a touch field. Its first child is pitched, and holds the
/// camera.
class CameraController_Me : public Component {
public:
    Ref<SceneObject> PlayerTarget;
    float mouseSpeed = 10.0f;
    float xRotation = 0.0f;  ///< Pitch.
    float yRotation = 0.0f;
    float minX = -45.0f;
    float maxX = 45.0f;
    Ref<FixedTouchField> touchField;

private:
    void OnPhysicsStep() override;
};

/// Keeps a camera behind a pivot, whichever way something else has turned it, and out of walls.
class CameraBoom : public Component {
public:
    Ref<SceneObject> pivot;
    Vec3 offset{0.0f, 1.9f, 0.0f};  ///< From the pivot, along the world's axes.
    float length = 4.5f;
    LayerMask obstacles = LayerMask::castable;

private:
    void OnEnable() override { reach = length; }
    void AfterFrame() override;

    float reach = 0.0f;
};

}  // namespace driftline
