/*
 * Turns on-screen buttons, known by their object names, into two axes between -1 and 1. Presses
 * and releases set four flags, and OnFrame moves the axes toward what the flags ask for.
 */
#include "traffic/brix_traffic_system/example/ui_input.h"

#include "engine/scene/scenes.h"

namespace driftline::BrixTrafficSystem {

namespace {

constexpr float centringRate = 5.0f;

}  // namespace

UIInput& UIInput::Initializ() {
    onButtonDown.Subscribe(*this, &UIInput::PointerDown);
    onButtonUp.Subscribe(*this, &UIInput::PointerUp);
    return *this;
}

void UIInput::PointerDown(std::string_view name) {
    if (name == "Restart") {
        Scenes::Load(Scenes::ActiveName());
    } else if (name == "Left" || name == "Right") {
        // The latest press wins, so opposite directions are not held together.
        left = name == "Left";
        right = !left;
    } else if (name == "Up" || name == "Down") {
        up = name == "Up";
        down = !up;
    }
}

void UIInput::PointerUp(std::string_view name) {
    left = left && name != "Left";
    right = right && name != "Right";
    up = up && name != "Up";
    down = down && name != "Down";
}

void UIInput::OnFrame() {
    const float dt = Time::Delta();
    // From the centre, full steering takes one second and the way back a fifth of that, while the
    // vertical axis drops to zero at once on release.
    horizontalInput = left || right ? MoveToward(horizontalInput, left ? -1.0f : 1.0f, dt)
                                    : MoveToward(horizontalInput, 0.0f, centringRate * dt);
    verticalInput = up || down ? MoveToward(verticalInput, up ? 1.0f : -1.0f, dt) : 0.0f;
}

void UIButton::OnPointerDown(const PointerEventData& eventData) {
    UIInput::TriggerButtonDownEvent(Object().Name());
    Button::OnPointerDown(eventData);
}

void UIButton::OnPointerUp(const PointerEventData& eventData) {
    UIInput::TriggerButtonUpEvent(Object().Name());
    Button::OnPointerUp(eventData);
}

}  // namespace driftline::BrixTrafficSystem
