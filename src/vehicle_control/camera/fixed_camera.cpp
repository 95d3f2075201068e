/*
 * Stands ahead of the followed car, watches it pass and jumps ahead again once it is farther off
 * than maxDistance. ChangePosition tries random spots until one has room and a clear view, and
 * otherwise moves in front of what blocks the last one. AfterFrame refreshes the distance, the aim
 * and the player camera's wanted field of view before it asks for a jump. Both do nothing unless
 * canTrackNow is set and a car is followed.
 */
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
constexpr int spotAttempts = 8;
constexpr Vec3 elbowRoom{1.5f, 0.25f, 1.5f};  // Half a box, flat so as to miss the road below.
constexpr float standAtShare = 0.9f;          // Of the maximum distance, as are the next two.
constexpr float closeUpShare = 0.1f;
constexpr float fullZoomShare = 1.0f / 1.5f;
constexpr float closeUpFieldOfView = 70.0f;
constexpr float lookAheadPerKmh = 0.05f;
constexpr float driftPerKmh = 0.02f;  // Metres a second.

}  // namespace

void VKTA_FixedCamera::ChangePosition() {
    const VKTA_CarController* followed = FollowedCar();
    if (!canTrackNow || followed == nullptr) {
        return;
    }
    const SceneObject& car = followed->Object();
    bool seen = false;
    for (int attempt = 0; attempt < spotAttempts && !seen; ++attempt) {
        // The object itself is moved for each try, so after eight failures it still stands at the
        // last spot, from which the fallback starts.
        StandAhead(car);
        seen = SeesFromHere(car);
    }
    if (!seen) {
        StepInFrontOfObstacle(car);
    }
    Object().LookAt(targetPosition);
}

// One random number gives both the bearing and the height.
void VKTA_FixedCamera::StandAhead(const SceneObject& car) {
    // In the open, a draw of 3 means 3 degrees and a height of 3, while 12 is cut to a height of 5
    // and a negative draw stands level with the car.
    const float bearing = Random().Range(-widestBearing, widestBearing);
    const Vec3 ahead = Quat::AngleAxis(bearing, car.Up()) * car.Forward();
    const auto wall = Physics::Raycast(car.Position(), ahead, maxDistance, Obstacles(), Triggers::Skip);
    if (wall && !wall->Object().IsWithin(car)) {
        Object().SetPosition(wall->point);
        // The turn towards the car must come first, because the step off the wall goes along the
        // new forward direction.
        Object().LookAt(car.Position() + Vec3::up * Clamp(bearing, lowestAim, highestStand));
        Object().Move(Object().Forward() * stepOffWall);
    } else {
        const Vec3 height = Vec3::up * Clamp(bearing, 0.0f, highestStand);
        // With the defaults this is 45 of 50, so the added height does not take the spot beyond
        // maxDistance and cause another jump.
        Object().SetPosition(car.Position() + height + ahead * maxDistance * standAtShare);
    }
}

// A lens hard against a wall shows nothing but the wall, and what is drawn of a solid often reaches a little
// beyond what collides.
bool VKTA_FixedCamera::SeesFromHere(const SceneObject& car) const {
    const Vec3 spot = Object().Position();
    return Physics::OverlapBox(spot, elbowRoom, Quat::identity, Obstacles(), Triggers::Skip).empty() &&
           !ObstacleBetween(spot, car.Position(), car);
}

void VKTA_FixedCamera::StepInFrontOfObstacle(const SceneObject& car) {
    const Vec3 spot = Object().Position();
    // Cast from the car outwards, the line meets the obstacle nearest the car first. If nothing is
    // hit, the spot is kept.
    if (const auto obstacle = ObstacleBetween(car.Position(), spot, car)) {
        const Vec3 back = (car.Position() - spot).Normalized();
        Object().SetPosition(obstacle->point + back * elbowRoom.x);
    }
}

std::optional<RayHit> VKTA_FixedCamera::ObstacleBetween(Vec3 from, Vec3 to, const SceneObject& car) {
    const auto hit = Physics::Linecast(from, to, Obstacles(), Triggers::Skip);
    return hit && !hit->Object().IsWithin(car) ? hit : std::nullopt;
}

// The car's own panels would hide the wall beyond them.
LayerMask VKTA_FixedCamera::Obstacles() {
    return LayerMask::castable.Without(Layers::Named(VKTA_Settings::Instance().VKTADetachablePartLayer));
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
    // With the defaults the close-up reaches to 5 and full zoom begins at 33.3. Halfway there, at
    // 16.7, the view is midway between 60 and 20, at 40.
    const float widest = distance <= maxDistance * closeUpShare ? closeUpFieldOfView : maximumFOV;
    return Lerp(widest, minimumFOV, InverseLerp(0.0f, maxDistance * fullZoomShare, distance));
}

}  // namespace driftline
