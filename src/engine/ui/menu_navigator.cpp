/*
 * Moves a focus over the visible menu controls and activates the one that has it. Navigate is
 * meant for one call a frame, since ReadStep takes the frame's time off the repeat delay: it reads
 * the input, gathers the usable controls from the display list, and then finds a focus, activates,
 * cycles or steps. Focus records each control it is given in `history`, from which StartingPoint
 * picks when the focused one has gone. PressShortcut works without the focus and looks for a
 * button that answers to Back or Pause.
 */
#include "engine/ui/menu_navigator.h"

#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"

namespace driftline {
namespace {

constexpr float firstRepeatDelay = 0.4f;
constexpr float repeatInterval = 0.1f;
/// How much more a pixel beside the line of travel counts than one along it.
constexpr float sidewaysPenalty = 4.0f;

Vec2 HeldDirection() {
    struct Way {
        Key key;
        GamepadButton button;
        Vec2 direction;
    };
    constexpr Way ways[] = {{Key::UpArrow, GamepadButton::DpadUp, {0, 1}},
                            {Key::DownArrow, GamepadButton::DpadDown, {0, -1}},
                            {Key::LeftArrow, GamepadButton::DpadLeft, {-1, 0}},
                            {Key::RightArrow, GamepadButton::DpadRight, {1, 0}}};
    const GamepadState* pad = Input().Gamepad();
    // The first match wins, so the result is never diagonal: a stick past the threshold both
    // upward and to the right gives up.
    for (const Way& way : ways) {
        const bool onPad = pad != nullptr &&
                           (pad->IsHeld(way.button) || Dot(pad->LeftStick(), way.direction) > pressThreshold);
        if (onPad || Input().Keyboard().IsHeld(way.key)) {
            return way.direction;
        }
    }
    return {};
}

bool WasConfirmed() {
    const KeyboardState& keys = Input().Keyboard();
    return keys.WasPressed(Key::Enter) || keys.WasPressed(Key::NumpadEnter) ||
           WasPressedOnGamepad(GamepadButton::South);
}

bool IsOnlyScrolledAway(const SceneObject& object, const DisplayList& display) {
    const auto* view = object.GetInParents<ScrollView>();
    // While a list is open, controls outside the visible part of a view do not count as scrolled
    // away, so they are left out.
    if (view == nullptr || Dropdown::Opened() != nullptr) {
        return false;
    }
    // The control itself cannot be hit, so the centre of its view stands in for it. If something
    // outside the view is hit there, the view is covered and its controls are not offered.
    const SceneObject* hit = display.ObjectAt(view->Get<UiRect>()->ScreenCentre());
    return hit != nullptr && hit->IsWithin(view->Object());
}

std::vector<UiControl*> MenuControls(const DisplayList& display) {
    std::vector<UiControl*> controls;
    for (const VisibleControl& visible : display.Controls()) {
        auto* control = visible.object->Get<UiControl>();
        const auto* menu = visible.object->GetInParents<KeyboardMenu>();
        // Later steps use the UiRect and the KeyboardMenu of these controls without a check, so
        // both are required here.
        if (control != nullptr && control->Get<UiRect>() != nullptr && menu != nullptr && menu->IsLive() &&
            (visible.reachable || IsOnlyScrolledAway(*visible.object, display))) {
            controls.push_back(control);
        }
    }
    return controls;
}

/// Infinite for a control that does not lie that way.
float CostOfStep(const UiRect& from, const UiRect& to, Vec2 direction) {
    const auto halfSize = [](const UiRect& rect) {
        return rect.Size() * (0.5f * rect.Object().WorldScale().x);
    };
    const Vec2 along{std::abs(direction.x), std::abs(direction.y)};
    const Vec2 across{along.y, along.x};
    const Vec2 offset = to.ScreenCentre() - from.ScreenCentre();
    const Vec2 reach = halfSize(from) + halfSize(to);
    // Going right between controls of 100 by 40 whose centres are 150 apart, the gap is 150 - 100
    // = 50. If the target also lies 60 higher, it is 20 beyond the joint reach of 40, and the cost
    // is 50 + 4 * 20 + 0.6 = 130.6.
    const float gapAhead = Dot(offset, direction) - Dot(reach, along);
    // Neighbours may overlap by a quarter of their joint reach. The focused control, at distance
    // 0, overlaps by all of it and so rules itself out.
    if (gapAhead < -0.25f * Dot(reach, along)) {
        return infinity;
    }
    const float aside = std::abs(Dot(offset, across));
    // The last term settles ties in favour of the control that is better aligned.
    return gapAhead + sidewaysPenalty * std::max(0.0f, aside - Dot(reach, across)) + aside * 0.01f;
}

bool Holds(const std::vector<UiControl*>& controls, const UiControl* control) {
    return std::ranges::find(controls, control) != controls.end();
}

}  // namespace

void MenuNavigator::Navigate(const DisplayList& display) {
    // Read before the early return, so the repeat timer also runs in frames without a step.
    const Vec2 direction = ReadStep();
    const bool confirmed = WasConfirmed();
    const bool tabbed = Input().Keyboard().WasPressed(Key::Tab);
    // While steering it goes on without any press, so that a focus whose control has vanished is
    // replaced at once.
    if (!isSteering && direction == Vec2::zero && !confirmed && !tabbed) {
        return;
    }
    const Controls controls = MenuControls(display);
    if (!Holds(controls, focused)) {
        // The first press only shows the focus, so a key held for driving cannot work a menu that pops up.
        Focus(StartingPoint(controls));
    } else if (confirmed) {
        focused->Guarded([this] { focused->Activate(); });
    } else if (tabbed) {
        Cycle(controls);
    } else if (direction != Vec2::zero) {
        Step(controls, direction);
    }
}

Vec2 MenuNavigator::ReadStep() {
    const Vec2 direction = HeldDirection();
    // Any change restarts the delay, letting go included, which returns zero. A held direction
    // steps at once, again after 0.4 seconds, and then every 0.1.
    if (std::exchange(heldDirection, direction) != direction) {
        untilRepeat = firstRepeatDelay;
        return direction;
    }
    untilRepeat -= Time::UnscaledDelta();
    if (!isSteering || untilRepeat > 0.0f) {
        return {};
    }
    // Set anew rather than added to, so a long frame yields one step and not several.
    untilRepeat = repeatInterval;
    return direction;
}

void MenuNavigator::Focus(UiControl* control) {
    focused = control;
    isSteering = control != nullptr;
    // With no control to go to, steering ends and the earlier holders are forgotten.
    if (control == nullptr) {
        history.clear();
        return;
    }
    // Drops references that have become null, and an older entry for this control, so it stands in
    // the history once, as the latest.
    std::erase_if(history, [control](const UiControl* old) { return old == nullptr || old == control; });
    history.emplace_back(control);
    if (auto* view = control->GetInParents<ScrollView>()) {
        view->Reveal(*control->Get<UiRect>());
    }
}

UiControl* MenuNavigator::StartingPoint(const Controls& controls) const {
    // The latest holder still on offer comes first, then a control that its menu names as `first`,
    // then the front of the list. Null if there are no controls.
    for (auto earlier = history.rbegin(); earlier != history.rend(); ++earlier) {
        if (Holds(controls, *earlier)) {
            return *earlier;
        }
    }
    for (UiControl* control : controls) {
        if (control->GetInParents<KeyboardMenu>()->first == control) {
            return control;
        }
    }
    return controls.empty() ? nullptr : controls.front();
}

void MenuNavigator::Step(const Controls& controls, Vec2 direction) {
    bool adjusted = false;
    // A sideways step is offered to the focused control first; if Adjust takes it, the focus
    // stays.
    if (direction.x != 0.0f) {
        focused->Guarded([&] { adjusted = focused->Adjust(RoundToInt(direction.x)); });
    }
    UiControl* nearest = nullptr;
    float lowestCost = infinity;
    for (UiControl* control : controls) {
        const float cost = CostOfStep(*focused->Get<UiRect>(), *control->Get<UiRect>(), direction);
        // Costs of infinity never pass this test, so with nothing that way `nearest` stays null.
        if (cost < lowestCost) {
            nearest = control;
            lowestCost = cost;
        }
    }
    if (!adjusted && nearest != nullptr) {
        Focus(nearest);
    }
}

void MenuNavigator::Cycle(const Controls& controls) {
    const bool back = Input().Keyboard().IsHeld(Key::LeftShift) || Input().Keyboard().IsHeld(Key::RightShift);
    const auto index = static_cast<int>(std::ranges::find(controls, focused.Get()) - controls.begin());
    // Going back adds one less than the count, which keeps the index from turning negative: from 0
    // of 5 it reaches 4. Navigate calls this only with the focus among the controls, so the list
    // is not empty.
    Focus(controls[(index + (back ? Count(controls) - 1 : 1)) % Count(controls)]);
}

bool PressShortcut(const DisplayList& display) {
    // Escape counts as both back and pause, so it works a button with either shortcut.
    const bool escape = Input().Keyboard().WasPressed(Key::Escape);
    const bool back = escape || WasPressedOnGamepad(GamepadButton::East);
    const bool pause = escape || WasPressedOnGamepad(GamepadButton::Start);
    if (!back && !pause) {
        return false;
    }
    // An open list uses up the press, and no button behind it is clicked in the same call.
    if (Dropdown* open = Dropdown::Opened()) {
        open->Close();
        return true;
    }
    const std::vector<VisibleControl> controls = display.Controls();
    // Searched from the end, so of several matching buttons the latest in the display list is
    // clicked, and only that one.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        auto* button = control->reachable ? control->object->Get<Button>() : nullptr;
        const Shortcut shortcut = button != nullptr ? button->shortcut : Shortcut::None;
        if ((back && shortcut == Shortcut::Back) || (pause && shortcut == Shortcut::Pause)) {
            button->Guarded([button] { button->Click(); });
            return true;
        }
    }
    return false;
}

bool WasPressedOnGamepad(GamepadButton button) {
    return Input().Gamepad() != nullptr && Input().Gamepad()->WasPressed(button);
}

}  // namespace driftline
