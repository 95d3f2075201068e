#pragma once

#include "engine/ui/control.h"

namespace driftline {

/// A key press goes to one button: the topmost that has the shortcut and that nothing covers.
enum class Shortcut {
    None,
    Back,   ///< Escape, or a gamepad's east button.
    Pause,  ///< Escape, or a gamepad's start button.
};

class Button : public UiControl {
public:
    Event<> onClick;
    Shortcut shortcut = Shortcut::None;

    /// Does nothing while the button cannot be used.
    void Click();
    void Activate() override { Click(); }
};

}  // namespace driftline
