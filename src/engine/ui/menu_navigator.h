#pragma once

#include "engine/input/buttons.h"
#include "engine/ui/button.h"
#include "engine/ui/display_list.h"

namespace driftline {

/// Works menus from the keyboard and the gamepad. It only reads them, so the game misses no key.
class MenuNavigator {
public:
    UiControl* Focused() const { return focused; }
    void DropFocus() {
        focused = nullptr;
        isSteering = false;
    }

    void Navigate(const DisplayList& display);

private:
    using Controls = std::vector<UiControl*>;

    Vec2 ReadStep();
    void Focus(UiControl* control);
    UiControl* StartingPoint(const Controls& controls) const;
    void Step(const Controls& controls, Vec2 direction);
    void Cycle(const Controls& controls);

    Ref<UiControl> focused;
    /// Earlier holders of the focus, latest last: it returns to them when a page or pop-up closes.
    std::vector<Ref<UiControl>> history;
    bool isSteering = false;
    Vec2 heldDirection;
    float untilRepeat = 0.0f;
};

/// Closes an open list or clicks the button whose shortcut was pressed in this frame. False if nothing was.
bool PressShortcut(const DisplayList& display);

bool WasPressedOnGamepad(GamepadButton button);

}  // namespace driftline
