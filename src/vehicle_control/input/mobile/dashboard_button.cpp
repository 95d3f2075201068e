/*
 * Turns a tap into a call on the input manager through one table, then sets imageOn from the
 * player car's own state. Both steps look buttonType up in that table, so a type without a row
 * gives no command and no change of image. The image is also brought up to date when the button is
 * enabled and when the scene manager announces another vehicle; that subscription lasts from
 * OnEnable to OnDisable.
 */
#include "vehicle_control/input/mobile/dashboard_button.h"

#include "vehicle/car_controller.h"
#include "vehicle/effects/lights.h"
#include "vehicle/scene_manager.h"
#include "vehicle/stability.h"
#include "vehicle_control/input/input_manager.h"

namespace driftline {
namespace {

using Manager = VKTA_InputManager;
using Type = VKTA_UI_DashboardButton::ButtonType;

struct Feature {
    Type type;
    void (Manager::*command)() const;
    // Stays null for a command that has no flag in VKTA_Stability, such as StartEngine.
    bool VKTA_Stability::*aid = nullptr;
};

constexpr Feature features[] = {
    {Type::StartEngine, &Manager::StartEngine},
    {Type::StopEngine, &Manager::StopEngine},
    {Type::Headlights, &Manager::LowBeamHeadlights},
    {Type::LeftIndicator, &Manager::IndicatorLeftlights},
    {Type::RightIndicator, &Manager::IndicatorRightlights},
    {Type::HazardLights, &Manager::Indicatorlights},
    {Type::ChangeCamera, &Manager::ChangeCamera},
    {Type::ABS, &Manager::ABS, &VKTA_Stability::ABS},
    {Type::ESP, &Manager::ESP, &VKTA_Stability::ESP},
    {Type::TCS, &Manager::TCS, &VKTA_Stability::TCS},
    {Type::SteeringHelper, &Manager::SteeringHelper, &VKTA_Stability::steeringHelper},
    {Type::TractionHelper, &Manager::TractionHelper, &VKTA_Stability::tractionHelper},
    {Type::AngularDragHelper, &Manager::AngularDragHelper, &VKTA_Stability::angularDragHelper},
    {Type::TurnHelper, &Manager::TurnHelper, &VKTA_Stability::turnHelper},
};

const Feature* FeatureOf(Type type) {
    const Feature* found = std::ranges::find(features, type, &Feature::type);
    return found != std::end(features) ? found : nullptr;
}

}  // namespace

void VKTA_UI_DashboardButton::OnPointerClick(const PointerEventData& /*eventData*/) {
    if (const Feature* feature = FeatureOf(buttonType)) {
        std::invoke(feature->command, Manager::Instance());
    }
    // Comes after the command, so that the image is set from the state the command leaves behind.
    CheckImage();
}

void VKTA_UI_DashboardButton::CheckImage() const {
    const VKTA_CarController* car = VKTA_SceneManager::PlayerVehicle();
    const Feature* feature = FeatureOf(buttonType);
    if (!imageOn || car == nullptr || feature == nullptr) {
        return;
    }
    // ABS, for instance, reads the stability flag its row points to, while Headlights has no such
    // flag and reads the low beam. ChangeCamera matches neither branch, so its image stays as it
    // was.
    if (feature->aid != nullptr && car->Stability() != nullptr) {
        imageOn->SetActive(car->Stability()->*feature->aid);
    } else if (buttonType == Type::Headlights && car->Lights() != nullptr) {
        imageOn->SetActive(car->Lights()->lowBeamHeadlights);
    }
}

void VKTA_UI_DashboardButton::OnEnable() {
    CheckImage();
    VKTA_SceneManager::OnVehicleChanged.Subscribe(*this, &VKTA_UI_DashboardButton::CheckImage);
}

void VKTA_UI_DashboardButton::OnDisable() {
    VKTA_SceneManager::OnVehicleChanged.Unsubscribe(*this);
}

}  // namespace driftline
