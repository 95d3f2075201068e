#pragma once

#include "engine/ui/pointer.h"

namespace driftline {

class Image;

/// The base of whatever the player works: it shows hover, press and focus on its face.
class UiControl : public Component, public PressHandler, public HoverHandler {
public:
    /// Raised when the player works any control, for the interface's sounds.
    static inline Event<> OnAnyUsed;

    bool interactable = true;
    /// Its colour stays the game's to set. A control with a face is dimmed while it cannot be used.
    Ref<Image> image;

    /// Live, interactable, and in no group that is not.
    bool IsUsable() const;
    bool IsPressed() const { return pressCount > 0; }

    /// A click, or the confirm key while it has the focus.
    virtual void Activate() {}
    /// A step left (-1) or right (1) while it has the focus. False lets the focus move on instead.
    virtual bool Adjust(int /*direction*/) { return false; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    /// Brings the control's own parts in line with its value, once a frame.
    virtual void Show() {}
    /// The share of the way that a part eases toward its place in this frame.
    static float Easing();

    void OnDisable() override;

private:
    void AfterFrame() final;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

    int pressCount = 0;
    int hoverCount = 0;
};

/// The controls below it can be reached with the arrow keys, Tab and a gamepad, and worked with Enter or the
/// south button. No other control ever has the focus, so a HUD leaves the driving keys alone.
class KeyboardMenu : public Component {
public:
    /// Where the focus starts; otherwise at the first control.
    Ref<UiControl> first;
};

}  // namespace driftline
