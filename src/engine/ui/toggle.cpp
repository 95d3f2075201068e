/*
 * Holds an on/off state and shows it by a mark and a sliding knob. SetOn raises onValueChanged on
 * a real change and leaves the drawing to Show, which eases the knob from wherever it is.
 */
#include "engine/ui/toggle.h"

namespace driftline {

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) != on) {
        onValueChanged.Raise(on);
    }
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn = on;
    // Puts the knob at its goal first, so that Show has no distance left to ease.
    PlaceKnob(on ? 1.0f : 0.0f);
    Show();
}

void Toggle::Activate() {
    OnAnyUsed.Raise();
    if (flipsOnClick) {
        SetOn(!isOn);
    }
    onClick.Raise();
}

void Toggle::Show() {
    if (onMark && onMark->IsActiveSelf() != isOn) {
        onMark->SetActive(isOn);
    }
    if (knob) {
        PlaceKnob(Lerp(knob->anchorMin.x, isOn ? 1.0f : 0.0f, Easing()));
    }
}

void Toggle::PlaceKnob(float share) {
    if (knob) {
        // Moving the pivot along with the anchors keeps the knob inside its parent at both ends.
        knob->anchorMin.x = knob->anchorMax.x = knob->pivot.x = share;
    }
}

}  // namespace driftline
