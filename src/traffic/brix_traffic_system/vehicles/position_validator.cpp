/*
 * Decides whether a car may be placed at a spot. The box around it must be free of traffic, and
 * each camera that is near must have its view blocked by a building or, when sight is ignored, the
 * box must be free of players.
 */
#include "traffic/brix_traffic_system/vehicles/position_validator.h"

#include "engine/physics/physics.h"

namespace driftline::BrixTrafficSystem {

PositionValidator& PositionValidator::Initialize(Cameras cameras, LayerMask traffic, LayerMask players,
                                                 LayerMask buildings, float nearDistance, bool debug) {
    activeCameras = std::move(cameras);
    trafficLayer = traffic;
    playerLayer = players;
    buildingsLayers = buildings;
    // Kept squared to compare with LengthSquared: a distance of 50 is stored as 2500.
    minDistanceToAdd = Square(nearDistance);
    debugDensity = debug;
    return *this;
}

bool PositionValidator::IsValid(Vec3 position, float halfVehicleLength, float halfVehicleHeight,
                                float halfVehicleWidth, bool ignoreLineOfSight, float frontWheelOffset,
                                Quat rotation) {
    // Steps back along the heading: a position 10 units along it with an offset of 2 puts the
    // centre at 8.
    const Vec3 centre = position - rotation * Vec3::forward * frontWheelOffset;
    // Half a car's length is kept free at each end.
    const Vec3 extents{halfVehicleWidth, halfVehicleHeight, 2.0f * halfVehicleLength};
    // These fields describe the last box tested, even when the spot is then refused.
    debugPosition = centre;
    matrix = {centre, rotation};
    vehicleWidth = extents.x;
    vehicleHeight = extents.y;
    vehicleLength = extents.z;

    const auto isFreeOf = [&](LayerMask layers) {
        return Physics::OverlapBox(centre, extents, rotation, layers).empty();
    };
    const auto allows = [&](const SceneObject* camera) {
        // A null or distant camera sets no condition.
        if (camera == nullptr || (camera->Position() - centre).LengthSquared() > minDistanceToAdd) {
            return true;
        }
        return ignoreLineOfSight ? isFreeOf(playerLayer)
                                 : Physics::Linecast(centre, camera->Position(), buildingsLayers).has_value();
    };
    // Without cameras only the traffic test counts; once a camera refuses, that test is not run.
    return std::ranges::all_of(activeCameras, allows) && isFreeOf(trafficLayer);
}

}  // namespace driftline::BrixTrafficSystem
