#pragma once

#include "engine/ui/pointer.h"

namespace driftline {

class Button;

/// An on-screen pedal: its value rises while it is held and falls when it is let go.
class VKTA_UIController : public Component, public PressHandler {
public:
    Ref<Button> button;
    float input = 0.0f;        ///< 0..1.
    float sensitivity = 5.0f;  ///< Rise in a second.
    float gravity = 5.0f;      ///< Fall in a second.
    bool isPressing = false;

    void OnPointerDown(const PointerEventData& /*eventData*/) override { isPressing = true; }
    void OnPointerUp(const PointerEventData& /*eventData*/) override { isPressing = false; }

private:
    void OnCreate() override;
    void OnEnable() override { LetGo(); }
    void OnFrame() override;
    void OnDisable() override { LetGo(); }

    void LetGo();
};

}  // namespace driftline
