#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// Trails its target, swinging round behind it and never rolling with it.
class BikeCamera : public Component {
public:
    Ref<SceneObject> target;
    Vec3 offset{0.0f, 2.0f, -4.2f};
    float lookHeight = 1.1f;
    float swingRate = 3.5f;

private:
    void OnEnable() override { placed = false; }
    void AfterFrame() override;

    float yaw = 0.0f;
    bool placed = false;
};

}  // namespace driftline
