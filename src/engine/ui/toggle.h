#pragma once

#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"

namespace driftline {

class Toggle : public UiControl {
public:
    Event<bool> onValueChanged;
    /// Once for each tap, after the flip.
    Event<> onClick;
    /// Off for a toggle whose click handler sets it, such as one of a set of choices.
    bool flipsOnClick = true;
    /// Shown while it is on.
    Ref<SceneObject> onMark;
    /// Slides from its parent's left edge to the right one.
    Ref<UiRect> knob;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void Activate() override;

private:
    void Show() override;

    void PlaceKnob(float share);

    bool isOn = false;
};

}  // namespace driftline
