#pragma once

#include "content/kit/icons.h"
#include "engine/scene/template.h"
#include "vehicle_control/input/mobile/dashboard_button.h"

namespace driftline {

class Button;
class VKTA_UIManager;

// The pieces of the driving HUD, each in a source of its own.

Template DrivingHudTemplate();
/// The rev counter's needle with the camera that draws it for the HUD.
Template RevNeedleTemplate();

void AddInstruments(SceneObject& canvas, VKTA_UIManager& hud);
/// Gives the page that is shown while the on-screen controls are in use.
SceneObject& AddTouchControls(SceneObject& canvas, VKTA_UIManager& hud);

/// Makes the button give a command to the car. It lights up while that feature is on.
Button& AsDashboardButton(Button& button, VKTA_UI_DashboardButton::ButtonType type);

}  // namespace driftline
