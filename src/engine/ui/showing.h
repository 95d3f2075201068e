#pragma once

#include "engine/scene/showing.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace driftline {

// Each puts a value on a control that a scene may leave unlinked. None of them notifies the control's
// listeners, so a handler that is bound to its changes can call them without looping.

inline void ShowValue(Toggle* toggle, bool on) {
    if (toggle != nullptr) {
        toggle->SetOnWithoutNotify(on);
    }
}

inline void ShowValue(Slider* slider, float value) {
    if (slider != nullptr) {
        slider->SetValueWithoutNotify(value);
    }
}

inline void ShowText(Label* label, std::string_view text) {
    if (label != nullptr) {
        label->text = text;
    }
}

}  // namespace driftline
