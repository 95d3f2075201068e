#pragma once

#include "engine/ui/pointer.h"

namespace driftline {

/// Circles the car on show, slowly by itself and as the player drags. Angles are degrees.
class ZK_ShowroomCamera : public Component {
public:
    Ref<SceneObject> target;
    float distance = 8.0f;
    bool orbitingNow = true;
    float orbitSpeed = 5.0f;  ///< A second.
    bool smooth = true;
    float smoothingFactor = 5.0f;  ///< Has no effect.
    float minY = 5.0f;
    float maxY = 35.0f;
    float dragSpeed = 10.0f;
    float orbitX = 0.0f;  ///< Yaw.
    float orbitY = 0.0f;  ///< Pitch.

    void ToggleAutoRotation(bool state) { orbitingNow = state; }
    void OnDrag(const PointerEventData& pointerData);
    static float ClampAngle(float angle, float min, float max);

private:
    void AfterFrame() override;
};

}  // namespace driftline
