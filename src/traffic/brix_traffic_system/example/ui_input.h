#pragma once

#include "engine/ui/button.h"

namespace driftline::BrixTrafficSystem {

/// Turns the example's arrow buttons into two axes.
class UIInput : public Component {
public:
    static inline Event<std::string_view> onButtonDown;
    static inline Event<std::string_view> onButtonUp;

    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    float horizontalInput = 0.0f;
    float verticalInput = 0.0f;

    static void TriggerButtonDownEvent(std::string_view button) { onButtonDown.Raise(button); }
    static void TriggerButtonUpEvent(std::string_view button) { onButtonUp.Raise(button); }

    /// Starts listening to the buttons.
    UIInput& Initializ();
    float GetHorizontalInput() const { return horizontalInput; }
    float GetVerticalInput() const { return verticalInput; }
    void PointerDown(std::string_view name);
    void PointerUp(std::string_view name);

private:
    void OnFrame() override;
};

/// Its object's name is its role: "Left", "Right", "Up", "Down" or "Restart".
class UIButton : public Button {
public:
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
};

}  // namespace driftline::BrixTrafficSystem
