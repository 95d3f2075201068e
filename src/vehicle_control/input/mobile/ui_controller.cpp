/*
 * Moves a pedal's value up or down a little each frame.
 */
#include "vehicle_control/input/mobile/ui_controller.h"

#include "engine/ui/button.h"

namespace driftline {

void VKTA_UIController::OnCreate() {
    if (!button) {
        button = Get<Button>();
    }
}

void VKTA_UIController::OnFrame() {
    if (button && !button->interactable) {
        LetGo();
        return;
    }
    // At a sensitivity of 5, a full press takes 0.2 s. A button that is not interactable drops to
    // zero at once instead.
    input = Clamp01(input + Time::Delta() * (isPressing ? sensitivity : -gravity));
}

void VKTA_UIController::LetGo() {
    isPressing = false;
    input = 0.0f;
}

}  // namespace driftline
