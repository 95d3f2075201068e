#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// Circles slowly around a car on show, from the heading and pitch that its object starts with.
class VKTA_CameraCarSelection : public Component {
public:
    Ref<SceneObject> target;
    float distance = 5.0f;
    float speed = 25.0f;  ///< Half degrees a second.
    float x = 0.0f;       ///< The heading.
    float y = 0.0f;       ///< The pitch.

private:
    void OnFirstFrame() override;
    void AfterFrame() override;
};

}  // namespace driftline
