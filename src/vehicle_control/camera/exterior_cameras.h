#pragma once

#include "vehicle/car_part.h"

namespace driftline {

/// A place on a car on which the player camera can ride.
class CameraMount : public CarPart {
public:
    /// Restarts the interpolation of a mount that has a body of its own.
    void FixShake() { StartRoutine(RestartInterpolation()); }

private:
    Routine RestartInterpolation();
};

/// The driver's view. With a body and a joint of its own it sways in the car.
class VKTA_HoodCamera : public CameraMount {
public:
    /// Ties the mount's joint to the car in such a way that the car does not feel it.
    void SetAuthoringDefaults();

private:
    void OnCreate() override;
};

class VKTA_WheelCamera : public CameraMount {};

/// The add-on through which a car's mounts are found.
class VKTA_Exterior_Cameras : public CarPart {
public:
    /// Null for a car without that mount.
    VKTA_HoodCamera* HoodCamera();
    VKTA_WheelCamera* WheelCamera();

private:
    void OnEnable() override;

    Ref<VKTA_HoodCamera> _hoodCamera;
    Ref<VKTA_WheelCamera> _wheelCamera;
};

/// The cached mount, or else the first one among the car's active children.
template <class Mount>
Mount* MountOn(const Component* car, Ref<Mount>& cache) {
    if (car != nullptr && !cache) {
        cache = car->GetInChildren<Mount>();
    }
    return cache;
}

}  // namespace driftline
