/*
 * Mixes three slider values into one opaque colour each frame, so that other code can simply read
 * the result.
 */
#pragma once

#include "engine/ui/slider.h"

namespace driftline {

class VKTA_ColorPickerBySliders : public Component {
public:
    Color color = Color::white;
    Ref<Slider> redSlider;
    Ref<Slider> greenSlider;
    Ref<Slider> blueSlider;

    Color Mixed() const { return {redSlider->Value(), greenSlider->Value(), blueSlider->Value(), 1.0f}; }

private:
    void OnFrame() override { color = Mixed(); }
};

}  // namespace driftline
