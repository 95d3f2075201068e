#pragma once

#include "engine/physics/contacts.h"
#include "vehicle/car_part.h"

namespace driftline {

class VKTA_TruckTrailer;

/// A small trigger at the back of a car or the front of a trailer. When the two meet, the trailer is hitched.
class VKTA_TrailerAttacher : public CarPart, public TriggerListener {
public:
    Ref<VKTA_TruckTrailer> attachedTrailer;  ///< The one that it last met.
    Ref<BoxCollider> trigger;

    void SetAuthoringDefaults();
    /// The trailer that it is a part of; null on a car.
    VKTA_TruckTrailer* Trailer() const;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    mutable Ref<VKTA_TruckTrailer> _trailer;
};

}  // namespace driftline
