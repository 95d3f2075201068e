/*
 * Takes a car from waypoint to waypoint by setting the speed limit, throttle, steering and brake
 * of its WheelDrive. The first frame finds the segment under the car and plans one target ahead.
 * Each frame then advances the targets if the current one is reached, and drives: vehicleStatus,
 * bends and ray hits decide the limit and the throttle. Without a traffic system the car is left
 * alone.
 */
#include "traffic/roadwise/vehicle_ai.h"

#include "engine/core/random.h"
#include "traffic/roadwise/segment.h"
#include "traffic/roadwise/traffic_system.h"

namespace driftline::Roadwise {

namespace {

constexpr float stoppingSpeed = 5.0f;
constexpr float crossingThrottle = 0.3f;
constexpr float cautiousThrottle = 0.5f;
constexpr float reverseThrottle = -0.3f;
constexpr float sharpTurn = 0.3f;
/// The least product of two cars' forward axes at which they count as going the same way.
constexpr float sameWay = 0.8f;
constexpr float followingMargin = 0.5f;  ///< Metres a second slower than the car ahead.
constexpr float slowestFollowing = 0.1f;
constexpr float farthestObstacle = 1000.0f;

}  // namespace

// The target moves on up to waypointThresh before the car reaches the waypoint, so the car can
// still be on the segment it is leaving. That one is reported until the car is on the new one or
// off both.
int VehicleAI::GetSegmentVehicleIsIn() const {
    const Vec3 position = Object().Position();
    const bool isStillOnPast = pastTargetSegment != -1 &&
                               !SegmentAt(currentTarget.segment).IsOnSegment(position) &&
                               SegmentAt(pastTargetSegment).IsOnSegment(position);
    return isStillOnPast ? pastTargetSegment : currentTarget.segment;
}

void VehicleAI::OnFirstFrame() {
    wheelDrive = Get<WheelDrive>();
    if (!trafficSystem) {
        return;
    }
    initMaxSpeed = wheelDrive->maxSpeed;
    obstacleLayers = LayerMask::Of({Layers::Named(autonomousVehicle)});
    for (const std::string& layer : trafficSystem->collisionLayers) {
        obstacleLayers = obstacleLayers.With(Layers::Named(layer));
    }
    JoinGraph();
    PlanFutureTarget();
}

void VehicleAI::OnFrame() {
    if (trafficSystem) {
        AdvanceIfArrived();
        Drive();
    }
}

// Off the graph, the target stays as it was, by default waypoint 0 of segment 0. On a segment with
// no waypoint ahead of the car, its waypoint 0 is taken.
void VehicleAI::JoinGraph() {
    const Vec3 position = Object().Position();
    const auto& segments = trafficSystem->segments;
    const auto found = std::ranges::find_if(
        segments, [position](const Ref<Segment>& segment) { return segment->IsOnSegment(position); });
    if (found == segments.end()) {
        return;
    }
    currentTarget = {(*found)->id, 0};
    float nearest = infinity;
    for (int i = 0; i < Count((*found)->waypoints); ++i) {
        const Vec3 offset = PositionOf({currentTarget.segment, i}) - position;
        if (Dot(offset, Object().Forward()) > 0.0f && offset.Length() < nearest) {
            nearest = offset.Length();
            currentTarget.waypoint = i;
        }
    }
}

void VehicleAI::PlanFutureTarget() {
    const Segment& segment = SegmentAt(currentTarget.segment);
    if (currentTarget.waypoint + 1 < Count(segment.waypoints)) {
        futureTarget = {currentTarget.segment, currentTarget.waypoint + 1};
    } else {
        // The random choice is made once, when the last waypoint becomes the target, so the bend
        // check and the later advance use the same road. A dead end leads to segment 0.
        futureTarget = {segment.nextSegments.empty() ? 0 : Random().Pick(segment.nextSegments)->id, 0};
    }
}

void VehicleAI::AdvanceIfArrived() {
    const Vec3 level = PositionOf(currentTarget).WithY(Object().Position().y);
    if (Object().PointToLocal(level).Length() >= waypointThresh) {
        return;
    }
    if (++currentTarget.waypoint >= Count(SegmentAt(currentTarget.segment).waypoints)) {
        pastTargetSegment = currentTarget.segment;
        currentTarget = {futureTarget.segment, 0};
    }
    PlanFutureTarget();
}

void VehicleAI::Drive() {
    WheelDrive& drive = *wheelDrive;
    // The cuts below write to maxSpeed itself, so without this reset they would add up from frame
    // to frame.
    drive.maxSpeed = initMaxSpeed;
    if (vehicleStatus == Status::STOP) {
        // A limit of 50 gives min(25, 5) = 5, and one of 8 gives 4. Move clamps the velocity to
        // it, so the car drops to that speed at once and the brake does the rest.
        drive.maxSpeed = std::min(drive.maxSpeed / 2.0f, stoppingSpeed);
        drive.Move(0.0f, 0.0f, 1.0f);
        return;
    }
    if (RoadTurnsAhead()) {
        drive.maxSpeed = std::min(drive.maxSpeed, drive.steeringSpeedMax);
    }
    float throttle = vehicleStatus == Status::SLOW_DOWN ? crossingThrottle : 1.0f;
    if (const std::optional<RayHit> obstacle = FindObstacle()) {
        if (ReactTo(*obstacle)) {
            return;
        }
        if (obstacle->distance < slowDownThresh) {
            throttle = cautiousThrottle;
        }
    }
    drive.Move(throttle, Sideways(PositionOf(currentTarget) - Object().Position()), 0.0f);
}

bool VehicleAI::RoadTurnsAhead() const {
    return std::abs(Sideways(PositionOf(futureTarget) - PositionOf(currentTarget))) > sharpTurn;
}

std::optional<RayHit> VehicleAI::FindObstacle() const {
    const Vec3 origin = raycastAnchor->Position();
    const Vec3 forward = Object().Forward();
    std::optional<RayHit> hit;
    for (int ray = 0; ray <= raysNumber; ++ray) {
        // With 6 gaps of 2 degrees the angles run -6, -4 and so on up to 6. The first accepted hit
        // ends the sweep, so its distance need not be the smallest in the fan.
        const float angle = static_cast<float>((2 * ray - raysNumber) * raySpacing) * 0.5f;
        hit = Physics::Raycast(origin, Quat::Yaw(angle) * forward, raycastLength, obstacleLayers);
        if (hit && Distance(hit->Object().Position(), Object().Position()) < farthestObstacle) {
            break;
        }
    }
    return hit;
}

bool VehicleAI::ReactTo(const RayHit& obstacle) {
    const SceneObject& other = obstacle.Object();
    const WheelDrive* otherDrive = other.Get<WheelDrive>();
    const bool isAhead = otherDrive != nullptr && Dot(Object().Forward(), other.Forward()) > sameWay;
    // This lowers the limit even when the obstacle is too far off to brake for; the Move call in
    // Drive then applies it.
    if (isAhead) {
        KeepBehind(*otherDrive);
    }
    if (obstacle.distance >= emergencyBrakeThresh) {
        return false;
    }
    wheelDrive->maxSpeed = std::max(wheelDrive->maxSpeed / 2.0f, wheelDrive->minSpeed);
    // A car that faces across or against this one is backed away from. For anything else, a car
    // going the same way included, the brake is enough.
    if (otherDrive != nullptr && !isAhead) {
        BackAwayFrom(other);
    } else {
        wheelDrive->Move(0.0f, 0.0f, 1.0f);
    }
    return true;
}

// In km/h, behind a limit of 30 a car allowed 50 gets 30 / 3.6 - 0.5 = 7.83 m/s, about 28.2. Both
// drives must share one unitType, because the leader's limit is converted with this car's.
void VehicleAI::KeepBehind(const WheelDrive& leader) {
    if (leader.maxSpeed < wheelDrive->maxSpeed) {
        const float speed =
            std::max(wheelDrive->GetSpeedMS(leader.maxSpeed) - followingMargin, slowestFollowing);
        wheelDrive->maxSpeed = wheelDrive->GetSpeedUnit(speed);
    }
}

void VehicleAI::BackAwayFrom(const SceneObject& otherCar) {
    constexpr float headOn = 0.1f;
    constexpr float headOnSteering = -0.7f;
    constexpr float sideSteering = 0.3f;
    const float side = Dot(Object().Forward(), otherCar.Right());
    // A side of 0.5 steers -0.3 and one of -0.5 steers 0.3. Near zero the cars are nose to nose
    // and the sign says little, so a fixed -0.7 is used.
    wheelDrive->Move(reverseThrottle, std::abs(side) > headOn ? -Sign(side) * sideSteering : headOnSteering,
                     0.0f);
}

const Segment& VehicleAI::SegmentAt(int id) const {
    return *trafficSystem->segments.at(id);
}

Vec3 VehicleAI::PositionOf(Target target) const {
    return SegmentAt(target.segment).waypoints.at(target.waypoint)->Object().Position();
}

float VehicleAI::Sideways(Vec3 direction) const {
    return Clamp(Dot(direction.Normalized(), Object().Right()), -1.0f, 1.0f);
}

}  // namespace driftline::Roadwise
