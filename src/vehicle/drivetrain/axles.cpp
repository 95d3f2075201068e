/*
 * Keeps a cached list of the car's enabled axles and can build a default pair of them. Axles
 * report changes through MarkAxlesChanged, which only marks the list as stale; the next call to
 * Axles() rebuilds it.
 */
#include "vehicle/drivetrain/axles.h"

#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"

namespace driftline {
namespace {

constexpr float rearBrakeShare = 0.65f;

VKTA_Axle& AddBrakedAxle(SceneObject& manager, std::string_view name) {
    auto& axle = manager.AddChild(name).Add<VKTA_Axle>();
    axle.SetAuthoringDefaults();
    axle.isBrake = true;
    return axle;
}

}  // namespace

void VKTA_Axles::SetAuthoringDefaults() {
    // Disabled axles count too, so an existing layout is not added to.
    if (GetInChildren<VKTA_Axle>(Inactive::Include) != nullptr) {
        return;
    }
    VKTA_Axle& front = AddBrakedAxle(Object(), "VKTA_Axle_Front");
    front.isSteer = true;

    VKTA_Axle& rear = AddBrakedAxle(Object(), "VKTA_Axle_Rear");
    rear.isHandbrake = true;
    rear.brakeMultiplier = rearBrakeShare;
}

const std::vector<Ref<VKTA_Axle>>& VKTA_Axles::Axles() const {
    // Before the car wakes its axles announce nothing, so the list cannot be trusted.
    if (listIsCurrent && IsLive()) {
        return _axles;
    }
    // Callers hold a reference to this same list, so a rebuild changes what they see and must not
    // happen while they loop over it.
    _axles.clear();
    if (const VKTA_CarController* car = CarController()) {
        car->Object().ForEachInChildren<VKTA_Axle>([this](VKTA_Axle& axle) {
            if (axle.IsEnabled()) {
                _axles.emplace_back(axle);
            }
        });
    }
    listIsCurrent = true;
    return _axles;
}

void VKTA_Axles::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    Car()._axles = this;
    // The list may date from before the manager was enabled, so it is built afresh on the next
    // reading.
    MarkAxlesChanged();
}

}  // namespace driftline
