#pragma once

#include "engine/scene/component.h"

namespace driftline {

class Camera;
class Slider;

/// Holds its camera's field of view at what a slider read when it last notified.
class SliderZoom : public Component {
public:
    Ref<Camera> cam;
    float sliderZoom = 0.0f;  ///< The field of view that is applied.
    float zoom = 40.0f;       ///< The slider's latest value.
    Ref<Slider> sl;

    /// For the slider's change notification.
    void Sliderse();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void ReadSlider();
};

}  // namespace driftline
