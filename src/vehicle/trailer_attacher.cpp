/*
 * Hitches a trailer when an attacher on a car touches one on a trailer. Both ends run the same
 * code, and Trailer tells them apart: it is null at the car's end.
 */
#include "vehicle/trailer_attacher.h"

#include "vehicle/car_controller.h"
#include "vehicle/other_addons.h"
#include "vehicle/truck_trailer.h"

namespace driftline {

void VKTA_TrailerAttacher::SetAuthoringDefaults() {
    Object().SetLayer(Layers::ignoreRaycast);
    Object().SetLocalPosition({0.0f, 0.0f, -2.75f});
    trigger = Get<BoxCollider>();
    if (!trigger) {
        trigger = AddBoxCollider(Object(), {0.1f, 1.0f, 0.1f});
        trigger->SetTrigger(true);
    }
}

VKTA_TruckTrailer* VKTA_TrailerAttacher::Trailer() const {
    if (!_trailer) {
        // On a car nothing is found, so the parents are searched again at each call.
        _trailer = GetInParents<VKTA_TruckTrailer>();
    }
    return _trailer;
}

void VKTA_TrailerAttacher::OnEnable() {
    if (VKTA_OtherAddons* addons = FindCarOrDisable() ? Car().OtherAddonsManager() : nullptr) {
        addons->_trailerAttacher = this;
    }
}

void VKTA_TrailerAttacher::OnTriggerEnter(Collider& other) {
    const auto* otherAttacher = other.Get<VKTA_TrailerAttacher>();
    if (otherAttacher == nullptr || otherAttacher->Trailer() == nullptr) {
        return;
    }
    // Noted even when this end has no car or the trailer's cool-down refuses the hitch.
    attachedTrailer = otherAttacher->Trailer();
    if (VKTA_CarController* car = CarController()) {
        attachedTrailer->AttachTrailer(*car);
    }
}

}  // namespace driftline
