#include "vehicle_control/camera/fixed_camera.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "vehicle/car_controller.h"
#include "vehicle/settings.h"
#include "vehicle_control/camera/followed_car.h"

namespace driftline {
namespace {

constexpr float widestBearing = 15.0f;  // Degrees off the car's heading.
constexpr float highestStand = 5.0f;
constexpr float lowestAim = 0.5f;
constexpr float stepOffWall = 5.0f;
constexpr float standAtShare = 0.9f;  // Of the maximum distance, as are the next two.
constexpr float closeUpShare = 0.1f;
constexpr float fullZoomShare = 1.0f / 1.5f;
constexpr float closeUpFieldOfView = 70.0f;
constexpr float lookAheadPerKmh = 0.05f;
constexpr float driftPerKmh = 0.02f;  // Metres a second.

}  // namespace

// One random number gives both the bearing and the height.
void VKTA_FixedCamera::ChangePosition() {
    const VKTA_CarController* followed = FollowedCar();
    if (!canTrackNow || followed == nullptr) {
        return;
    }
    const SceneObject& car = followed->Object();
    const float bearing = Random().Range(-widestBearing, widestBearing);
    const Vec3 ahead = Quat::AngleAxis(bearing, car.Up()) * car.Forward();
    // The car's own panels would hide the wall beyond them.
    const LayerMask layers =
        LayerMask::castable.Without(Layers::Named(VKTA_Settings::Instance().VKTADetachablePartLayer));
    const auto wall = Physics::Raycast(car.Position(), ahead, maxDistance, layers, Triggers::Skip);
    if (wall && !wall->Object().IsWithin(car)) {
        Object().SetPosition(wall->point);
        Object().LookAt(car.Position() + Vec3::up * Clamp(bearing, lowestAim, highestStand));
        Object().Move(Object().Forward() * stepOffWall);
    } else {
        const Vec3 height = Vec3::up * Clamp(bearing, 0.0f, highestStand);
        Object().SetPosition(car.Position() + height + ahead * maxDistance * standAtShare);
    }
    Object().LookAt(targetPosition);
}

void VKTA_FixedCamera::AfterFrame() {
    const VKTA_CarController* followed = canTrackNow ? FollowedCar() : nullptr;
    if (followed == nullptr) {
        return;
    }
    const SceneObject& car = followed->Object();
    const float speed = std::abs(followed->physicalSpeed);
    distance = Distance(Object().Position(), car.Position());
    VKTA_SceneManager::Instance().activePlayerCamera->targetFieldOfView = WantedFieldOfView();
    targetPosition = car.Position() + car.Forward() * speed * lookAheadPerKmh;
    Object().Move(Object().DirectionToWorld(-car.Forward()) * speed * driftPerKmh * Time::Delta());
    Object().LookAt(targetPosition);
    if (distance > maxDistance) {
        ChangePosition();
    }
}

float VKTA_FixedCamera::WantedFieldOfView() const {
    const float widest = distance <= maxDistance * closeUpShare ? closeUpFieldOfView : maximumFOV;
    return Lerp(widest, minimumFOV, InverseLerp(0.0f, maxDistance * fullZoomShare, distance));
}

}  // namespace driftline
