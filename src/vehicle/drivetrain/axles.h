#pragma once

#include <vector>

#include "vehicle/car_part.h"

namespace driftline {

class VKTA_Axle;

/// The object under which a car's axles live.
class VKTA_Axles : public CarPart {
public:
    /// Gives an empty manager a steered front axle and a rear axle with the handbrake.
    void SetAuthoringDefaults();

    /// The car's enabled axles in hierarchy order; none without a car.
    const std::vector<Ref<VKTA_Axle>>& Axles() const;
    /// An axle has come, gone or moved. The list is read many times a step, so it is rebuilt only then.
    void MarkAxlesChanged() { listIsCurrent = false; }

private:
    void OnEnable() override;

    mutable std::vector<Ref<VKTA_Axle>> _axles;
    mutable bool listIsCurrent = false;
};

}  // namespace driftline
