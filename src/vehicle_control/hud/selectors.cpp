/*
 * Connects two dropdowns with the settings: choices go out through the vehicle facade, and the
 * current values are read back on enabling.
 */
#include "vehicle_control/hud/selectors.h"

#include "engine/ui/dropdown.h"
#include "vehicle/facade.h"

namespace driftline {
namespace {

using Type = VKTA_Settings::MobileController;

void ShowChoice(const Component& selector, int index) {
    if (auto* dropdown = selector.Get<Dropdown>()) {
        // An ordinary assignment would report a change and so apply the setting again just for
        // showing it.
        dropdown->SetValueWithoutNotify(index);
    }
}

}  // namespace

void VKTA_UI_SetBehaviorType::SetBehaviorType(int index) const {
    VKTA::SetBehavior(index);
}

void VKTA_UI_SetBehaviorType::OnEnable() {
    const VKTA_Settings& settings = VKTA_Settings::Instance();
    ShowChoice(*this, settings.overrideBehavior ? settings.behaviorSelectedIndex : 0);
}

void VKTA_UI_SetMobileController::SetMobileController(int index) const {
    // The cast itself would accept any number. A type added outside these two bounds would be
    // refused.
    if (index >= static_cast<int>(Type::TouchScreen) && index <= static_cast<int>(Type::Joystick)) {
        VKTA::SetMobileController(static_cast<Type>(index));
    }
}

void VKTA_UI_SetMobileController::OnEnable() {
    ShowChoice(*this, static_cast<int>(VKTA_Settings::Instance().mobileController));
}

}  // namespace driftline
