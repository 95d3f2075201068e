#pragma once

#include "engine/render/light.h"

namespace driftline::Roadwise {

class Intersection;

/// A traffic lamp: colours the light on its first child by the state of one group of an intersection.
class RedLightStatus : public Component {
public:
    int lightGroupId = 0;
    Ref<Intersection> intersection;
    Ref<Light> pointLight;
    /// Optional. Each is active while the lamp shows its colour.
    Ref<SceneObject> redLens;
    Ref<SceneObject> greenLens;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace driftline::Roadwise
