#pragma once

#include "engine/ui/pointer.h"

namespace driftline {

/// The part of a touch screen on which a finger swings the camera round the car.
class VKTA_UI_Drag : public Component, public DragHandler {
public:
    bool isPressing = false;

    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

private:
    void OnCreate() override;
    void OnDisable() override { isPressing = false; }
};

}  // namespace driftline
