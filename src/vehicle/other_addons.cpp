/*
 * Hands out a car's optional parts from cached references. A slot is filled by the add-on itself
 * or by a search during the short collecting moment; after that an empty slot simply gives null.
 */
#include "vehicle/other_addons.h"

#include "vehicle/car_controller.h"
#include "vehicle/effects/exhaust.h"
#include "vehicle/nos.h"
#include "vehicle/trailer_attacher.h"
#include "vehicle_control/camera/exterior_cameras.h"
#include "vehicle_control/drivers/ai.h"
#include "vehicle_control/drivers/recorder.h"
#include "vehicle_control/hud/visual_dashboard.h"

namespace driftline {

VKTA_Nos* VKTA_OtherAddons::Nos() const {
    return Collected(_nos, Object());
}

VKTA_Visual_Dashboard* VKTA_OtherAddons::Dashboard() const {
    return Collected(_dashboard, Object());
}

VKTA_Exterior_Cameras* VKTA_OtherAddons::ExteriorCameras() const {
    return Collected(_exteriorCameras, Object());
}

VKTA_Exhausts* VKTA_OtherAddons::Exhausts() const {
    // The search starts at the car's own object, so without a car the answer is null, even if the
    // slot is filled.
    return CarController() != nullptr ? Collected(_exhausts, Car().Object()) : nullptr;
}

VKTA_AI* VKTA_OtherAddons::AI() const {
    return Collected(_AI, Object());
}

VKTA_Recorder* VKTA_OtherAddons::Recorder() const {
    return Collected(_recorder, Object());
}

VKTA_TrailerAttacher* VKTA_OtherAddons::TrailAttacher() const {
    return Collected(_trailerAttacher, Object());
}

void VKTA_OtherAddons::OnEnable() {
    // Reopens the collecting moment at every enabling, so parts added while the holder was off can
    // be found.
    UpdateComponents();
    if (FindCarOrDisable()) {
        Car()._otherAddons = this;
    }
}

}  // namespace driftline
