#pragma once

#include "engine/ui/slider.h"

namespace driftline {

class VKTA_ColorPickerBySliders : public Component {
public:
    Color color = Color::white;
    Ref<Slider> redSlider;
    Ref<Slider> greenSlider;
    Ref<Slider> blueSlider;

private:
    void OnFrame() override { color = {redSlider->Value(), greenSlider->Value(), blueSlider->Value(), 1.0f}; }
};

}  // namespace driftline
