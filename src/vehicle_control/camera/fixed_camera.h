#pragma once

#include "vehicle/singleton.h"

namespace driftline {

/// A spectator at the roadside, who watches the car pass and then jumps ahead of it again.
class VKTA_FixedCamera : public VKTA_Singleton<VKTA_FixedCamera> {
public:
    static constexpr std::string_view typeName = "VKTA_FixedCamera";

    bool canTrackNow = false;  ///< Set while the player camera rides here.
    float maxDistance = 50.0f;
    float minimumFOV = 20.0f;
    float maximumFOV = 60.0f;
    Vec3 targetPosition;
    float distance = 0.0f;

    void ChangePosition();

private:
    void AfterFrame() override;

    float WantedFieldOfView() const;
};

}  // namespace driftline
