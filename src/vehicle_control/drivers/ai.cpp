// The computer driver's life, and what it notices. How it drives is in ai_driving.cpp.

#include "vehicle_control/drivers/ai.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/events.h"
#include "vehicle/input.h"
#include "vehicle/other_addons.h"
#include "vehicle_control/drivers/ai_brake_zone.h"
#include "vehicle_control/drivers/waypoints.h"

namespace driftline {
namespace {

constexpr float stuckBelowKmh = 5.0f;
constexpr float freeFromKmh = 25.0f;
constexpr float reverseAfterSeconds = 2.0f;
constexpr float retryAfterSeconds = 4.0f;
constexpr float raysTakeOverFrom = 0.5f;
/// A ray goes on from this far inside a piece of its own car.
constexpr float stepInside = 0.01f;

// Takes the scene's roots in order and includes inactive objects, so a loop that is switched off
// can be chosen too.
VKTA_AIWaypointsContainer* FirstLoopInScene() {
    for (const SceneObject* root : RootObjects()) {
        if (auto* loop = root->GetInChildren<VKTA_AIWaypointsContainer>(Inactive::Include)) {
            return loop;
        }
    }
    return nullptr;
}

void SetUp(NavigationAgent& agent) {
    agent.radius = 1.0f;
    agent.speed = 1.0f;
    agent.angularSpeed = 250.0f;
    agent.acceleration = 20.0f;
    agent.height = 1.0f;
    agent.avoidancePriority = 0;
}

}  // namespace

void VKTA_AI::EnteredBrakeZone(VKTA_AIBrakeZone& curBrakeZone) {
    // Kept until ExitedBrakeZone clears it. Where zones overlap, the one that reported last
    // counts.
    brakeZone = curBrakeZone;
}

float VKTA_AI::GetPathLength(std::span<const Vec3> path) {
    return LengthOfPath(path);
}

SceneObject* VKTA_AI::GetClosestEnemy(std::span<const Ref<SceneObject>> enemies) const {
    const auto distanceSquared = [this](const SceneObject* enemy) {
        // Squared distances sort like real ones and save the root. A reference that has become
        // null counts as infinitely far, so it loses to any living enemy.
        return enemy != nullptr ? (enemy->Position() - Object().Position()).LengthSquared() : infinity;
    };
    // An empty list has no smallest element to dereference, hence the check.
    return enemies.empty() ? nullptr : std::ranges::min_element(enemies, {}, distanceSquared)->Get();
}

void VKTA_AI::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    if (VKTA_OtherAddons* addons = Car().OtherAddonsManager()) {
        // Brake zones look for the driver through this same manager, starting from a collider of
        // the car.
        addons->_AI = this;
    }
    VKTA_Events::Event_OnVKTAAISpawned(*this);
    if (VKTA_Input* input = Car().Inputs()) {
        input->overrideInternalInputs = true;
    }
}

void VKTA_AI::OnFirstFrame() {
    if (!waypointsContainer) {
        waypointsContainer = FirstLoopInScene();
    }
    // The frame and physics steps use the navigator and the detector without a null check, so both
    // must exist before those run.
    navigator = Object().AddChild("Navigator").Add<NavigationAgent>(SetUp);
    // The starting radius does not last: in each mode but Off, driving sets its own at every
    // physics step.
    detector = AddSphereCollider(Object(), 10.0f);
    detector->SetTrigger(true);
}

void VKTA_AI::OnFrame() {
    // While the car may not be controlled, no inputs are handed over and the stuck timer stands
    // still. Navigate still runs in the physics step.
    if (!Car().canControl) {
        return;
    }
    navigator->Object().SetLocalPosition({0.0f, 0.0f, FrontAxleZ()});
    FeedCar();
    CheckReset();
    CheckTargets();
}

void VKTA_AI::OnPhysicsStep() {
    // Steers with what the rays found in the step before, since they are cast afterwards.
    Navigate();
    if (useRaycasts) {
        FixedRaycasts();
    }
}

void VKTA_AI::OnDisable() {
    // The car may already be gone, and Car() is used below without a further check.
    if (CarController() == nullptr) {
        return;
    }
    VKTA_Events::Event_OnVKTAAIDestroyed(*this);
    if (VKTA_Input* input = Car().Inputs()) {
        input->overrideInternalInputs = false;
    }
}

void VKTA_AI::OnTriggerStay(Collider& other) {
    SceneObject* root = &other.Object().Root();
    // Works with root objects, so the many colliders of one car make a single entry. The call
    // repeats while a target stays inside, which is why the list is searched before adding.
    if (IsEnabled() && !other.IsTrigger() && root->HasTag(targetTag) && root != &Object().Root() &&
        std::ranges::find(targetsInZone, root, &Ref<SceneObject>::Get) == targetsInZone.end()) {
        targetsInZone.emplace_back(root);
    }
}

float VKTA_AI::FrontAxleZ() const {
    const VKTA_Axle* front = Car().FrontAxle();
    return front != nullptr ? front->leftWheelCollider->Object().LocalPosition().z : 0.0f;
}

void VKTA_AI::FeedCar() const {
    if (VKTA_Input* input = Car().Inputs()) {
        input->OverrideInputs({.throttleInput = throttleInput,
                               .brakeInput = brakeInput,
                               .steerInput = steerInput,
                               .handbrakeInput = handbrakeInput});
    }
}

void VKTA_AI::CheckReset() {
    // Up to 5 km/h the timer runs; between 5 and 25 it keeps its value, so a car that starts
    // rolling backwards goes on reversing. After two seconds reverse begins, and at four it ends
    // and the count starts again, which lets the car try forwards.
    const float speed = Car().physicalSpeed;
    // A car that has caught up with the target it follows is meant to stand, so it must not be
    // taken for stuck.
    const bool waitsBehindTarget = navigationMode == NavigationMode::FollowTarget &&
                                   navigator->PathLength() < static_cast<float>(stopFollowDistance);
    if (speed <= stuckBelowKmh) {
        resetTime += Time::Delta();
    }
    if (waitsBehindTarget || resetTime >= retryAfterSeconds || speed >= freeFromKmh) {
        reversingNow = false;
        resetTime = 0.0f;
    } else if (resetTime >= reverseAfterSeconds) {
        reversingNow = true;
    }
}

void VKTA_AI::CheckTargets() {
    // Lost, inactive and distant targets go before the nearest is chosen. The null test has to
    // come first, as the others dereference the target. With none left, targetChase becomes null
    // and a pursuing car stops.
    std::erase_if(targetsInZone, [this](const SceneObject* target) {
        return target == nullptr || !target->IsActive() ||
               Distance(target->Position(), Object().Position()) > static_cast<float>(startChaseDistance);
    });
    targetChase = GetClosestEnemy(targetsInZone);
}

void VKTA_AI::FixedRaycasts() {
    // With the default of 30 degrees the rays point at 0, 10, 30, -30 and -10.
    const float outer = std::floor(raycastAngle);
    const float inner = std::floor(raycastAngle / 3.0f);
    const Vec3 origin = Object().Position() + Object().Forward() * FrontAxleZ();
    rayInput = 0.0f;
    raycasting = false;
    for (const float angle : {0.0f, inner, outer, -outer, -inner}) {
        const std::optional<RayHit> hit =
            CastPastOwnCar(origin, Object().Rotation() * Quat::Yaw(angle) * Vec3::forward);
        if (!hit) {
            continue;
        }
        const bool counts = IsObstacle(*hit);
        raycasting = raycasting || counts;
        obstacle = raycasting ? &hit->Object() : nullptr;
        // The middle ray reports an obstacle but has no side to steer away from. A side ray pushes
        // against its own angle, harder the nearer the hit: at 4 of 10 metres on the 10-degree ray
        // it adds -0.6, which is past 0.5, so the rays alone steer.
        if (counts && angle != 0.0f) {
            rayInput -= Sign(angle) * (1.0f - Clamp01(hit->distance / raycastLength));
        }
    }
    // Two rays on one side can add up to nearly 2.
    rayInput = Clamp(rayInput, -1.0f, 1.0f);
    ignoreWaypointNow = raycasting && std::abs(rayInput) > raysTakeOverFrom;
}

// The car's own bumper must not hide what is ahead of it.
std::optional<RayHit> VKTA_AI::CastPastOwnCar(Vec3 origin, Vec3 direction) const {
    float passed = 0.0f;
    while (std::optional<RayHit> hit = Physics::Raycast(origin + direction * passed, direction,
                                                        raycastLength - passed, obstacleLayers)) {
        // The distance is always counted from the first origin. If the car's own bumper is hit at
        // 0.5, the next ray starts at 0.51 with 9.49 of 10 left, and a wall 3 further on is
        // reported at 3.51.
        hit->distance += passed;
        if (!hit->Object().IsWithin(Car().Object())) {
            return hit;
        }
        passed = hit->distance + stepInside;
    }
    return std::nullopt;
}

bool VKTA_AI::IsObstacle(const RayHit& hit) const {
    // The target is no obstacle while it is chased, or the rays would steer the car away from it.
    // When it is merely followed, it does count.
    const bool isQuarry =
        navigationMode == NavigationMode::ChaseTarget && targetChase && hit.Object().IsWithin(*targetChase);
    return navigationMode != NavigationMode::Off && !hit.collider->IsTrigger() && !isQuarry;
}

}  // namespace driftline
