#pragma once

#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"

namespace driftline {

/// A value on a horizontal track. With nothing that catches the pointer it is a plain bar.
class Slider : public UiControl, public DragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    /// Both are anchored along their parent, which is the track.
    Ref<UiRect> fill;
    Ref<UiRect> handle;

    float Value() const { return Clamp(value, minValue, maxValue); }
    /// Clamps to the range, and notifies when that changes the value.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    bool Adjust(int direction) override;
    void OnPointerDown(const PointerEventData& eventData) override;

private:
    void OnDrag(const PointerEventData& eventData) override;
    void Show() override;

    float value = 0.0f;
};

}  // namespace driftline
