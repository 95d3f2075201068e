#pragma once

#include "vehicle/car_part.h"
#include "vehicle/part_collector.h"

namespace driftline {

class VKTA_AI;
class VKTA_Exhausts;
class VKTA_Exterior_Cameras;
class VKTA_Nos;
class VKTA_Recorder;
class VKTA_TrailerAttacher;
class VKTA_Visual_Dashboard;

/// Holds a car's optional parts. An accessor gives null for a part that the car does not have.
class VKTA_OtherAddons : public CarPart, public PartCollector {
public:
    // An add-on writes itself in here when it is enabled. Everybody else uses the accessors.
    mutable Ref<VKTA_Nos> _nos;
    mutable Ref<VKTA_Visual_Dashboard> _dashboard;
    mutable Ref<VKTA_Exterior_Cameras> _exteriorCameras;
    mutable Ref<VKTA_Exhausts> _exhausts;
    mutable Ref<VKTA_AI> _AI;  // NOLINT(bugprone-reserved-identifier)
    mutable Ref<VKTA_Recorder> _recorder;
    mutable Ref<VKTA_TrailerAttacher> _trailerAttacher;

    VKTA_Nos* Nos() const;
    VKTA_Visual_Dashboard* Dashboard() const;
    VKTA_Exterior_Cameras* ExteriorCameras() const;
    /// The one add-on that may sit anywhere on the car, and not only below this holder.
    VKTA_Exhausts* Exhausts() const;
    VKTA_AI* AI() const;
    VKTA_Recorder* Recorder() const;
    VKTA_TrailerAttacher* TrailAttacher() const;

    /// Looks for missing add-ons again, for a moment.
    void UpdateComponents() { StartRoutine(CollectForAMoment()); }

private:
    void OnEnable() override;
};

}  // namespace driftline
