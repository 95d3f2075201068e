#pragma once

#include "engine/input/input.h"
#include "engine/ui/queries.h"
#include "support/world_test.h"

namespace driftline {

/// Works the interface as a player does, through the input devices. Each step runs the frames that it needs.
class UiTest : public virtual WorldTest {
protected:
    void Feed(DeviceEvent event) {
        Input().Feed(std::move(event));
        RunFrames();
    }

    void MoveMouse(Vec2 position) { Feed(MouseMoveEvent{position, position - Input().Mouse().position}); }
    void SetMouseDown(bool down) { Feed(MouseButtonEvent{MouseButton::Left, down}); }

    void DragMouse(Vec2 from, Vec2 to) {
        MoveMouse(from);
        SetMouseDown(true);
        MoveMouse(to);
        SetMouseDown(false);
    }

    void ClickAt(Vec2 position) { DragMouse(position, position); }

    /// Fails the test when the control is missing or covered.
    void Click(std::string_view nameOrLabel) {
        RunFrames();
        const std::optional<VisibleControl> control = FindControl(nameOrLabel);
        ASSERT_TRUE(control && control->reachable) << nameOrLabel << " cannot be clicked";
        ClickAt(control->centre);
    }

    void Tap(Key key) {
        Feed(KeyEvent{key, true});
        Feed(KeyEvent{key, false});
    }

    void Tap(GamepadButton button) {
        Feed(GamepadButtonEvent{button, true});
        Feed(GamepadButtonEvent{button, false});
    }

    void Type(std::string text) { Feed(TextEvent{std::move(text)}); }
};

}  // namespace driftline
