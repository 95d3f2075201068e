/*
 * Runs road traffic made of segments, drivers, crossings and wheels in a small physics world. The
 * fixture lays two crossing roads, and each test adds cars, parked or free to drive. A
 * TrafficSystem holds the segments, a VehicleAI picks its targets from them and sets throttle,
 * brake and steering on its WheelDrive, and an Intersection changes the status of drivers that
 * enter its trigger. Parked cars are moved by hand with Put, so the crossing tests control the
 * order of arrival exactly.
 */
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "support/world_test.h"
#include "traffic/roadwise/deactivate.h"
#include "traffic/roadwise/intersection.h"
#include "traffic/roadwise/red_light_status.h"
#include "traffic/roadwise/segment.h"
#include "traffic/roadwise/traffic_system.h"
#include "traffic/roadwise/vehicle_ai.h"
#include "traffic/roadwise/vehicle_controller.h"

namespace driftline::Roadwise {
namespace {

// Width, height and length. The length also sets where the raycast anchor sits and how gaps to
// other objects are measured.
constexpr Vec3 carSize{1.8f, 1.0f, 4.0f};

/// Level ground with two roads that cross at the origin: segment 0 runs north and segment 1 east.
class RoadwiseTest : public WorldTest {
protected:
    RoadwiseTest() { LayRoads(); }

    // Separate from the constructor because Restart empties the world, after which the roads must
    // be laid and the three references set again.
    void LayRoads() {
        // The box is 2 high and centred at -1, so its top is at y = 0.
        AddBoxCollider(SceneObject::Create("Ground"), {900, 2, 900}, {0, -1, 0});
        system = SceneObject::Create("Roads").Add<TrafficSystem>();
        // The order matters: north must become segment 0 and east segment 1, since the expected
        // targets name them by number.
        north = system->AddSegment({{0, 0, -100}, {0, 0, -50}, {0, 0, 100}});
        east = system->AddSegment({{-100, 0, 0}, {100, 0, 0}});
    }

    static WheelDrive& AddChassis(SceneObject& car) {
        // The tag and the layer mark the object as a vehicle to other drivers and to the
        // crossings.
        car.SetTag(autonomousVehicle);
        car.SetLayer(Layers::Named(autonomousVehicle));
        AddBoxCollider(car, carSize, {0, 0.8f, 0});
        car.Add<RigidBody>().mass = 1300;
        // Hubs run left then right, front before rear. The tests rely on this when they read wheel
        // 0 as a steered front wheel and wheel 2 as a rear one.
        for (const Vec3 hub :
             {Vec3{-0.8f, 0.5f, 1.3f}, {0.8f, 0.5f, 1.3f}, {-0.8f, 0.5f, -1.3f}, {0.8f, 0.5f, -1.3f}}) {
            car.AddChild("Wheel", hub).Add<PhysicsWheel>().radius = 0.35f;
        }
        return car.Add<WheelDrive>();
    }

    /// A parked car stays wherever it is put, but its driver thinks as usual.
    VehicleAI& AddCar(Vec3 position, float yaw = 0, bool parked = true) {
        SceneObject& car = SceneObject::Create("Car", {position, Quat::Yaw(yaw)});
        AddChassis(car);
        car.Get<RigidBody>()->isKinematic = parked;
        VehicleAI& driver = car.Add<VehicleAI>();
        driver.trafficSystem = system;
        // The anchor sits at the nose, 2 ahead of the centre, so distances to obstacles start at
        // the front of the car.
        driver.raycastAnchor = car.AddChild("Anchor", {0, 0.8f, carSize.z / 2});
        return driver;
    }

    Intersection& AddIntersection(IntersectionType type) {
        SceneObject& object = SceneObject::Create("Crossing");
        // The trigger reaches 15 to each side of the origin. A car put at -12 is inside, one at
        // -30 is still outside.
        AddBoxCollider(object, {30, 4, 30}).SetTrigger(true);
        Intersection& intersection = object.Add<Intersection>();
        intersection.intersectionType = type;
        intersection.lightsNbr1 = {north};
        intersection.lightsNbr2 = {east};
        return intersection;
    }

    /// Along its own road, to that many metres past the crossing.
    void Put(VehicleAI& driver, float metres) {
        // Negative values lie before the crossing. The heading is scaled from the origin, so this
        // works only for roads that pass through it. The steps afterwards let the trigger report
        // the car.
        driver.Object().SetPosition(driver.Object().Forward() * metres);
        RunSteps(3);
    }

    Ref<TrafficSystem> system;
    Ref<Segment> north;
    Ref<Segment> east;
};

TEST_F(RoadwiseTest, APointIsOnASegmentWithinTheDetourTolerance) {
    const Segment& piece = system->AddSegment({{0, 0, 0}, {0, 0, 10}});
    // A point counts when the way through it is hardly longer than the stretch itself, here 10.
    // Being 0.5 off to the side costs about 0.05 extra and passes; 1 off costs about 0.2, as does
    // 0.1 past the end, and both fail.
    EXPECT_TRUE(piece.IsOnSegment({0.5f, 0, 5}));
    EXPECT_FALSE(piece.IsOnSegment({1, 0, 5}));
    EXPECT_FALSE(piece.IsOnSegment({0, 0, 10.1f}));
    // A single waypoint makes no stretch, so nothing lies on it, not even its own position.
    EXPECT_FALSE(system->AddSegment({{0, 0, 0}}).IsOnSegment({}));
    // Segment 0 has three waypoints, so index 4 is the second one of segment 1. Names count from 0
    // within each segment.
    EXPECT_EQ(system->GetAllWaypoints()[4]->Object().Name(), "Waypoint-1");
}

TEST_F(RoadwiseTest, ACarJoinsTheGraphAtTheNearestWaypointAhead) {
    const struct {
        Vec3 position;
        float yaw;
        Target current;
        // From z = -90 the next waypoint is the one at -50, index 1. The second car heads for the
        // last waypoint of a road with no next segment, so its future target falls back to {0, 0}.
        // The third is on no road and starts from the first waypoint of segment 0.
        Target future;
    } cases[] = {
        {{0, 0, -90}, 0, {0, 1}, {0, 2}},
        {{-30, 0, 0}, 90, {1, 1}, {0, 0}},
        {{40, 0, 40}, 0, {0, 0}, {0, 1}},
    };
    for (const auto& c : cases) {
        const VehicleAI& driver = AddCar(c.position, c.yaw);
        RunFrames();
        EXPECT_EQ(driver.currentTarget, c.current);
        EXPECT_EQ(driver.futureTarget, c.future);
    }
}

TEST_F(RoadwiseTest, ACarFollowsTheLinksAndSlowsForTheTurn) {
    Segment& onward = system->AddSegment({{12, 0, 106}, {300, 0, 106}, {400, 0, 106}});
    north->nextSegments = {onward};
    const VehicleAI& driver = AddCar({0, 0, 20}, 0, false);
    ASSERT_TRUE(RunUntil([&] { return driver.currentTarget.segment == onward.id; }, 40));
    // The target has already moved on to the next segment while the car is still on the old one,
    // so it should be at turning speed. Back on the straight it returns to 50.
    EXPECT_NEAR(driver.Get<RigidBody>()->velocity.Length() * kmhPerMetrePerSecond, 20, 0.5f);
    EXPECT_EQ(driver.GetSegmentVehicleIsIn(), north->id);

    RunSeconds(14);
    EXPECT_NEAR(driver.Get<RigidBody>()->velocity.Length() * kmhPerMetrePerSecond, 50, 0.5f);
    EXPECT_NEAR(driver.Object().Position().z, 106, 3);
    EXPECT_EQ(driver.GetSegmentVehicleIsIn(), onward.id);
}

TEST_F(RoadwiseTest, TheDriverAnswersItsStatusAndWhatLiesAhead) {
    enum Ahead { Nothing, Car, Wall, UnlistedWall };
    const struct {
        Status status;
        Ahead ahead;
        float gap;
        float otherYaw;
        float throttle;
        bool brakes;
        float cap;
        float steering;
    } cases[] = {
        {Status::STOP, Nothing, 0, 0, 0, true, 5, 0},
        {Status::SLOW_DOWN, Nothing, 0, 0, 0.3f, false, 50, 0},
        {Status::GO, Car, 4.5f, 0, 1, false, 28.2f, 0},
        {Status::GO, Car, 1.5f, 0, 0, true, 14.1f, 0},
        {Status::GO, Car, 1.5f, 90, -0.3f, false, 25, 0.3f},
        {Status::GO, Car, 1.5f, 270, -0.3f, false, 25, -0.3f},
        {Status::GO, Car, 1.5f, 180, -0.3f, false, 25, -0.7f},
        {Status::SLOW_DOWN, Wall, 3, 0, 0.5f, false, 50, 0},
        {Status::GO, Wall, 1.5f, 0, 0, true, 25, 0},
        {Status::GO, UnlistedWall, 1.5f, 0, 1, false, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Restart();
        LayRoads();
        system->collisionLayers = {"Walls"};
        VehicleAI& driver = AddCar({});
        driver.vehicleStatus = c.status;
        // The other car reaches half its length along the road at yaw 0 or 180, and half its width
        // at 90 or 270. For a gap of 1.5 at yaw 90 its centre is at 2 + 1.5 + 0.9 = 4.4.
        const float halfDepth = (RoundToInt(c.otherYaw) % 180 == 0 ? carSize.z : carSize.x) / 2;
        SceneObject& other =
            SceneObject::Create("Other", {{0, 0, carSize.z / 2 + c.gap + halfDepth}, Quat::Yaw(c.otherYaw)});
        if (c.ahead == Car) {
            AddChassis(other).maxSpeed = 30;
        } else if (c.ahead != Nothing) {
            other.SetLayer(c.ahead == Wall ? Layers::Named("Walls") : 0);
            AddBoxCollider(other, {4, 4, carSize.z});
        }
        // Gives north a straight continuation. Otherwise the future target would be {0, 0}, behind
        // the car, and the turn could change the expected values.
        system->AddSegment({{0, 0, 200}, {0, 0, 300}});
        north->nextSegments = {system->segments.back()};
        RunSeconds(1.5f);

        const WheelDrive& drive = *driver.wheelDrive;
        EXPECT_NEAR(drive.wheels[2]->motorTorque, c.throttle * drive.maxTorque, 0.01f);
        EXPECT_EQ(drive.wheels[2]->brakeTorque > 0, c.brakes);
        EXPECT_NEAR(drive.maxSpeed, c.cap, 0.01f);
        EXPECT_NEAR(drive.wheels[0]->steerAngle, c.steering * drive.maxAngle, 0.1f);
    }
}

TEST_F(RoadwiseTest, TheKeyboardDrivesTheChosenAxles) {
    WheelDrive& drive = AddChassis(SceneObject::Create("Car"));
    drive.Object().Add<VehicleController>();
    drive.driveType = DriveType::FrontWheelDrive;
    drive.unitType = UnitType::MPH;
    drive.maxSpeed = 10;
    Input().Feed(KeyEvent{Key::W, true});
    RunSeconds(6);
    // The limit is 10 miles per hour, and dividing by 2.237 turns it into about 4.47 metres per
    // second.
    EXPECT_NEAR(drive.Get<RigidBody>()->velocity.z, 10 / 2.237f, 0.1f);
    EXPECT_EQ(drive.wheels[2]->motorTorque, 0);

    Input().Feed(KeyEvent{Key::W, false});
    Input().Feed(KeyEvent{Key::Space, true});
    RunSeconds(3);
    EXPECT_NEAR(drive.Get<RigidBody>()->velocity.z, 0, 0.05f);
    // Space must stop the car without braking the front wheels.
    EXPECT_EQ(drive.wheels[0]->brakeTorque, 0);
}

TEST_F(RoadwiseTest, APauseStoresUpNoDownForce) {
    const VehicleAI& driver = AddCar({0, 0, -90}, 0, false);
    RunSeconds(5);
    // Physics stands still while frames go on. A force added on each frame would pile up and be
    // let loose in the first steps after the pause, so the vertical speed is read right then.
    Time::SetScale(0);
    RunSeconds(10);
    Time::SetScale(1);
    RunSteps(2);
    EXPECT_NEAR(driver.Get<RigidBody>()->velocity.y, 0, 0.1f);
}

TEST_F(RoadwiseTest, AtAStopSignCarsGoInTurnAndPriorityCarsAtOnce) {
    AddIntersection(IntersectionType::STOP).prioritySegments = {east};
    VehicleAI* cars[] = {&AddCar({0, 0, -30}), &AddCar({0, 0, -40}), &AddCar({0, 0, -60}),
                         &AddCar({0, 0, -70})};
    VehicleAI& priority = AddCar({-40, 0, 0}, 90);
    RunSeconds(1);
    for (int i = 0; i < 4; ++i) {
        // The cars arrive one by one at 12, 4, -4 and -12, all inside the trigger. The first may
        // pass slowly and the rest must wait.
        Put(*cars[i], 12.0f - 8.0f * static_cast<float>(i));
        EXPECT_EQ(cars[i]->vehicleStatus, i == 0 ? Status::SLOW_DOWN : Status::STOP);
    }
    Put(priority, -12);
    EXPECT_EQ(priority.vehicleStatus, Status::SLOW_DOWN);

    Put(*cars[0], 40);
    EXPECT_EQ(cars[0]->vehicleStatus, Status::GO);
    // The first car has left, but the priority car is still inside and keeps the queue waiting.
    EXPECT_EQ(cars[1]->vehicleStatus, Status::STOP);
    Put(priority, -40);
    EXPECT_EQ(cars[1]->vehicleStatus, Status::GO);
    EXPECT_EQ(cars[2]->vehicleStatus, Status::STOP);

    // A destroyed car must give up its turn, or the cars behind it would wait forever.
    cars[1]->Object().Destroy();
    RunFrames(2);
    EXPECT_EQ(cars[2]->vehicleStatus, Status::GO);
    EXPECT_EQ(cars[3]->vehicleStatus, Status::STOP);
}

TEST_F(RoadwiseTest, LightsHoldTheRedGroupUntilAfterTheOrangeTime) {
    Intersection& lights = AddIntersection(IntersectionType::TRAFFIC_LIGHT);
    RedLightStatus& lamp = SceneObject::Create("Lamp").Add<RedLightStatus>();
    const Light& bulb = lamp.Object().AddChild("Bulb").Add<Light>();
    lamp.intersection = lights;
    lamp.lightGroupId = 1;
    const VehicleAI& placedInside = AddCar({0, 0, 10});
    VehicleAI& early = AddCar({0, 0, -30});
    VehicleAI& late = AddCar({0, 0, -40});
    VehicleAI& crossing = AddCar({-40, 0, 0}, 90);
    // Takes a time on the clock, not a duration, so the steps spent in Put do not shift the
    // schedule.
    const auto runTo = [this](float time) { RunSeconds(time - Time::Now()); };

    runTo(1);
    Put(early, -5);
    Put(crossing, -12);
    // A car already inside at the start gets no order, even though its group has red.
    EXPECT_EQ(placedInside.vehicleStatus, Status::GO);
    EXPECT_EQ(crossing.vehicleStatus, Status::GO);
    EXPECT_EQ(bulb.color, Color::red);

    runTo(8.5f);
    Put(late, -12);
    // The lamp is green by now. A car arriving late goes at once, while the one that waited
    // through the red is held until about 10 s, when the orange time is over.
    EXPECT_EQ(bulb.color, Color::green);
    EXPECT_EQ(late.vehicleStatus, Status::GO);
    runTo(9.9f);
    EXPECT_EQ(early.vehicleStatus, Status::STOP);
    runTo(10.1f);
    EXPECT_EQ(early.vehicleStatus, Status::GO);
    runTo(16.1f);
    EXPECT_EQ(bulb.color, Color::red);
}

TEST_F(RoadwiseTest, TheToggleFreezesTrafficAndKeepsItsQueuesAndWheels) {
    const Intersection& lights = AddIntersection(IntersectionType::TRAFFIC_LIGHT);
    VehicleAI& driver = AddCar({0, 0, -30});
    driver.Get<WheelDrive>()->leftWheelShape = Template("LeftWheel", [](SceneObject&) {});
    SceneObject::Create("Toggle").Add<Deactivate>();
    RunSeconds(1);
    Put(driver, -12);
    // Each round is a fresh key press, and the car ends up active after being switched off and on
    // twice.
    for (const bool active : {false, true, false, true}) {
        Input().Feed(KeyEvent{Key::Space, true});
        Input().Feed(KeyEvent{Key::Space, false});
        RunFrames(4);
        EXPECT_EQ(driver.Object().IsActive(), active);
    }
    // Coming back must neither drop the car from the queue nor enter it twice, and must not add a
    // second wheel model. Wheel 1 has none because only the left shape was set.
    EXPECT_EQ(driver.vehicleStatus, Status::STOP);
    EXPECT_EQ(Count(lights.vehiclesQueue), 1);
    EXPECT_EQ(Count(lights.memVehiclesQueue), 1);
    EXPECT_EQ(Count(driver.wheelDrive->wheels[0]->Object().Children()), 1);
    EXPECT_EQ(Count(driver.wheelDrive->wheels[1]->Object().Children()), 0);
}

}  // namespace
}  // namespace driftline::Roadwise
