#pragma once

#include "engine/scene/component.h"

namespace driftline::BrixTrafficSystem {

/// Decides whether a car may appear at a place: with room around it, and out of sight of any camera nearby.
class PositionValidator : public Component {
public:
    using Cameras = std::vector<Ref<SceneObject>>;

    LayerMask trafficLayer;
    LayerMask playerLayer;
    LayerMask buildingsLayers;
    Cameras activeCameras;
    float minDistanceToAdd = 0.0f;  ///< Squared.
    bool debugDensity = false;

    // The box that was tested last.
    Vec3 debugPosition;
    Pose matrix;
    float vehicleLength = 0.0f;
    float vehicleWidth = 0.0f;
    float vehicleHeight = 0.0f;

    PositionValidator& Initialize(Cameras cameras, LayerMask traffic, LayerMask players, LayerMask buildings,
                                  float nearDistance, bool debug);
    /// `position` is where the car's front will be.
    bool IsValid(Vec3 position, float halfVehicleLength, float halfVehicleHeight, float halfVehicleWidth,
                 bool ignoreLineOfSight, float frontWheelOffset, Quat rotation);
    void UpdateCamera(Cameras cameras) { activeCameras = std::move(cameras); }
};

}  // namespace driftline::BrixTrafficSystem
