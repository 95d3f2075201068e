/*
 * Keeps a number within a range and shows it as the share of a track. Pointer and key input go
 * through SetValue, which notifies; SetValueWithoutNotify does the rounding, clamping and
 * redrawing for both paths.
 */
#include "engine/ui/slider.h"

namespace driftline {
namespace {

constexpr float keyStepsInRange = 20.0f;

}  // namespace

void Slider::SetValue(float newValue) {
    const float before = Value();
    SetValueWithoutNotify(newValue);
    if (value != before) {
        onValueChanged.Raise(value);
    }
}

void Slider::SetValueWithoutNotify(float newValue) {
    // A NaN would pass through the clamp and stick, so the old value is kept.
    if (!std::isnan(newValue)) {
        value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    }
    Show();
}

bool Slider::Adjust(int direction) {
    const float step = (maxValue - minValue) / keyStepsInRange;
    // Whole steps are rounded up, or a small range could get stuck: over 0 to 10 the step is 0.5,
    // and 3 - 0.5 rounds back to 3.
    SetValue(Value() + static_cast<float>(direction) * (wholeNumbers ? std::ceil(step) : step));
    return true;
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    UiControl::OnPointerDown(eventData);
    OnDrag(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    // Either part's parent is the track; a slider with neither uses its own rectangle.
    const UiRect* part = handle ? handle : fill;
    const UiRect* track = (part != nullptr ? *part->Object().Parent() : Object()).Get<UiRect>();
    if (track != nullptr && IsUsable()) {
        const Rect area = track->LocalRect();
        const float x = track->ScreenToLocal(eventData.position).x;
        SetValue(Lerp(minValue, maxValue, InverseLerp(area.corner.x, area.FarCorner().x, x)));
    }
}

void Slider::Show() {
    const float share = InverseLerp(minValue, maxValue, Value());
    if (fill) {
        fill->anchorMax.x = share;
    }
    if (handle) {
        handle->anchorMin.x = handle->anchorMax.x = share;
    }
}

}  // namespace driftline
