/*
 * Copies the slider's value into the label every frame, so 0.5 reads "0.5"; if either one is
 * missing, nothing is written.
 */
#include "vehicle_control/hud/slider_text_reader.h"

#include "engine/core/number_format.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace driftline {

void VKTA_UISliderTextReader::OnCreate() {
    if (!slider) {
        slider = GetInParents<Slider>();
    }
    if (!text) {
        text = GetInChildren<Label>();
    }
}

void VKTA_UISliderTextReader::OnFrame() {
    if (slider && text) {
        text->text = FormatFixed(slider->Value(), 1);
    }
}

}  // namespace driftline
