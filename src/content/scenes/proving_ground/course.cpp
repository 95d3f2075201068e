/*
 * Lays out the computer drivers' course and puts three driven cars on the site. A closed curve
 * through a few guide points is the one source for the painted track, the waypoints with their
 * speeds, the brake zone and two of the starting places, so moving a guide point moves them all.
 * One car follows the waypoints, the second follows the first by its tag, and the third waits
 * elsewhere to chase.
 */
#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/kit/palette.h"
#include "content/places/outdoors.h"
#include "content/scenes/proving_ground/parts.h"
#include "engine/navigation/navigation_surface.h"
#include "vehicle_control/drivers/ai.h"
#include "vehicle_control/drivers/ai_brake_zone.h"
#include "vehicle_control/drivers/recorder.h"
#include "vehicle_control/drivers/waypoints.h"

namespace driftline::proving_ground {
namespace {

using Mode = VKTA_AI::NavigationMode;

/// The middle of the track runs smoothly through these, clockwise from the start of its straight.
constexpr Vec2 guidePoints[] = {{58, 280},  {58, 325},  {58, 370},  {58, 410},  {80, 443},
                                {118, 440}, {136, 405}, {142, 366}, {174, 346}, {203, 320},
                                {205, 278}, {178, 243}, {132, 234}, {84, 238}};
constexpr int guideCount = Count(guidePoints);
constexpr float halfWidth = 8.0f;
constexpr int waypointsPerGuide = 2;
constexpr float corneringGrip = 5.0f;  // m/s².
constexpr float fastestKmh = 95.0f;
constexpr std::string_view paceCarTag = "Pace Car";

/// `along` counts guide points, and goes round.
Vec3 OnCourse(float along) {
    // The whole part of `along` picks the stretch and the fraction `t` the place within it. At
    // 2.25 the point is a quarter of the way in `t` from guide 2 to guide 3.
    const int first = FloorToInt(along);
    const float t = along - static_cast<float>(first);
    // Adding guideCount keeps the index from going negative: before guide 0 comes (0 - 1 + 14) %
    // 14 = 13. `along` must not be below -13.
    const auto guide = [first](int ahead) { return guidePoints[(first + ahead + guideCount) % guideCount]; };
    const Vec2 a = guide(-1), b = guide(0), c = guide(1), d = guide(2);
    const Vec2 cubic = (b - c) * 3.0f + d - a;
    const Vec2 square = a * 2.0f - b * 5.0f + c * 4.0f - d;
    // A Catmull-Rom curve: `t` = 0 gives exactly b and `t` = 1 gives c, while a and d only shape
    // the bend. Neighbouring stretches therefore meet without a kink.
    const Vec2 point = b + ((cubic * t + square) * t + c - a) * (t / 2.0f);
    return {point.x, 0.0f, point.y};
}

Pose PoseOnCourse(float along) {
    // The heading comes from a second point slightly further on. All points are at height 0, so
    // the pose stays level, with +z along the track and +x to its right.
    return {OnCourse(along), Quat::Look(OnCourse(along + 0.02f) - OnCourse(along))};
}

float SafeKmhAt(float along) {
    // The change of heading over one whole guide step, in radians. Length divided by turn gives
    // the radius of the bend.
    const float turn =
        Angle(PoseOnCourse(along).rotation, PoseOnCourse(along + 1.0f).rotation) * degreesToRadians;
    // The lower bound avoids dividing by zero on the straight, where the huge radius then gives
    // way to fastestKmh.
    const float radius = Distance(OnCourse(along), OnCourse(along + 1.0f)) / std::max(turn, 0.01f);
    // The speed at which v² / radius equals the grip. A 50 m step that turns 0.5 radians has a
    // radius of 100 m, which gives about 22.4 m/s or 80 km/h.
    return std::min(std::sqrt(corneringGrip * radius) * kmhPerMetrePerSecond, fastestKmh);
}

void PaintTrack(MeshBuilder& paint) {
    constexpr int stonesPerGuide = 12;
    for (int i = 0; i < guideCount * stonesPerGuide; ++i) {
        const Pose from = PoseOnCourse(static_cast<float>(i) / stonesPerGuide);
        // Each stone ends exactly where the next begins, and the last one ends at guide 14, which
        // is guide 0 again. The count of 14 * 12 = 168 is even, so the kerb colours also alternate
        // across the join.
        const Pose to = PoseOnCourse(static_cast<float>(i + 1) / stonesPerGuide);
        const auto band = [&](float left, float right, Color color) {
            paint.Quad(from.ToWorld({left, paintHeight, 0}), to.ToWorld({left, paintHeight, 0}),
                       to.ToWorld({right, paintHeight, 0}), from.ToWorld({right, paintHeight, 0}), color);
        };
        const Color kerb = i % 2 == 0 ? palette::red : palette::white;
        band(-halfWidth - 1.0f, -halfWidth, kerb);
        band(-halfWidth, halfWidth, palette::asphalt * 0.8f);
        band(halfWidth, halfWidth + 1.0f, kerb);
    }
}

void AddWaypoints() {
    SceneObject& loop = SceneObject::Create("Waypoints");
    loop.Add<VKTA_AIWaypointsContainer>();
    // Starts at 1 so that the first waypoint lies half a guide step ahead of the pace car, which
    // stands at 0. The last one, at 14, falls on the start and closes the loop.
    for (int i = 1; i <= guideCount * waypointsPerGuide; ++i) {
        const float along = static_cast<float>(i) / waypointsPerGuide;
        loop.AddChild("Waypoint", OnCourse(along)).Add<VKTA_Waypoint>().targetSpeed = SafeKmhAt(along);
    }
}

void AddBrakeZone() {
    constexpr Vec3 size{2.0f * halfWidth + 8.0f, 8.0f, 40.0f};
    constexpr int bars = 10;
    // Guide 2 is in the middle of the straight, which runs along z, so a box without rotation fits
    // the track here. Moving the zone to a bend would need a turned box and turned bars.
    const Vec3 middle = OnCourse(2.0f);
    SceneObject& zones = SceneObject::Create("Brake Zones");
    SceneObject& zone = zones.AddChild("BrakeZone", middle);
    AddBoxCollider(zone, size).SetTrigger(true);
    zone.Add<VKTA_AIBrakeZone>().targetSpeed = 30.0f;
    zones.Add<VKTA_AIBrakeZonesContainer>().brakeZones = {zone};

    MeshBuilder paint;
    for (int bar = 0; bar <= bars; ++bar) {
        // Eleven bars stand 4 m apart, from one end of the zone at z = 350 to the other at 390.
        const float z = middle.z + size.z * (static_cast<float>(bar) / bars - 0.5f);
        Paint(paint, {middle.x, z}, {2.0f * halfWidth - 1.0f, 0.7f}, palette::yellow);
    }
    // Paint already lies at paintHeight. The extra lift puts the bars above the track, which is
    // painted at that same height.
    LayPaint(paint).Move(Vec3::up * paintHeight);
    AddSign("BRAKE ZONE 30", middle + Vec3{halfWidth + 7.0f, 0.0f, -size.z / 2.0f});
}

// It has no recorder, or the player's record and replay keys would work on it too.
VKTA_AI& AddDrivenCar(std::string_view name, std::string_view model, const Pose& onGround, Mode mode) {
    const Vec3 position = onGround.position + Vec3::up * RideHeight(CarDesignNamed(model));
    SceneObject& car = CarTemplate(model).Place({.worldPose = Pose{position, onGround.rotation}});
    car.SetName(name);
    car.SetTag("");
    car.GetInChildren<VKTA_Recorder>()->Object().Destroy();
    // The driver may be on an inactive child, so the search has to include those, and the child is
    // then switched on.
    VKTA_AI& driver = *car.GetInChildren<VKTA_AI>(Inactive::Include);
    driver.Object().SetActive(true);
    driver.navigationMode = mode;
    driver.limitSpeed = true;
    return driver;
}

void AddDrivers() {
    VKTA_AI& pace = AddDrivenCar("PaceCar", "Target1", PoseOnCourse(0.0f), Mode::FollowWaypoints);
    // The driver sits on a part of the car, so the tag goes on the root. The follower finds its
    // target by this same tag.
    pace.Object().Root().SetTag(paceCarTag);
    pace.nextWaypointPassDistance = 14;

    // Half a step before the start puts it some 26 m behind the pace car, between its two follow
    // distances.
    VKTA_AI& follower = AddDrivenCar("Follower", "Van", PoseOnCourse(guideCount - 0.5f), Mode::FollowTarget);
    follower.targetTag = paceCarTag;
    follower.startFollowDistance = 40;
    follower.stopFollowDistance = 22;

    // In a corner of its own, so that only a player who asks for it is chased.
    VKTA_AI& chaser = AddDrivenCar("Chaser", "Target2", {chaserPlace, Quat::Yaw(180)}, Mode::ChaseTarget);
    chaser.startChaseDistance = 45;
    chaser.maximumSpeed = 60.0f;
    AddSign("COME CLOSE AND RUN", chaserPlace + Vec3{9.0f, 0.0f, -4.0f});
}

}  // namespace

void AddCourse() {
    // Half sizes around a centre at height 10, so the region reaches from -5 to 25 and covers the
    // whole site.
    const Vec3 halfSite{site.size.x / 2.0f, 15.0f, site.size.y / 2.0f};
    SceneObject::Create("Navigation").Add<NavigationSurface>().region = {
        {site.Center().x, 10.0f, site.Center().y}, halfSite};
    MeshBuilder paint;
    PaintTrack(paint);
    LayPaint(paint);
    AddSign("COMPUTER DRIVERS >", {20.0f, 0.0f, courseLot.corner.y + 20.0f});
    AddWaypoints();
    AddBrakeZone();
    AddDrivers();
}

}  // namespace driftline::proving_ground
