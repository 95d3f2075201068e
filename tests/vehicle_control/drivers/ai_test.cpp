/*
 * Lets the computer driver steer a simulated car and judges it by where the car goes, how fast,
 * and what the driver reports about itself. The fixture starts the car, adds a navigation surface
 * and only then wakes the driver in the chosen mode. Tests place waypoints for it to follow, or
 * obstacles that serve as walls and, when tagged, as targets, and then run the world until a
 * condition holds or time runs out.
 */
#include "vehicle_control/drivers/ai.h"

#include "engine/navigation/navigation_surface.h"
#include "support/car_test.h"
#include "vehicle_control/drivers/waypoints.h"

namespace driftline {
namespace {

using Mode = VKTA_AI::NavigationMode;

class ComputerDriver : public CarTest {
protected:
    void StartDriver(Mode mode) {
        Start();
        SceneObject::Create("Navigation").Add<NavigationSurface>();
        // The driver sits on an inactive child, so the search has to include inactive objects. The
        // mode is set before it is activated, so it never runs a step in another one.
        driver = car->GetInChildren<VKTA_AI>(Inactive::Include);
        driver->navigationMode = mode;
        driver->Object().SetActive(true);
    }

    static void AddLoop(std::initializer_list<Vec3> points) {
        BuildAndWake([&] {
            SceneObject& loop = SceneObject::Create("Loop");
            loop.Add<VKTA_AIWaypointsContainer>();
            for (const Vec3 point : points) {
                loop.AddChild("Waypoint", point).Add<VKTA_Waypoint>().targetSpeed = 40.0f;
            }
        });
    }

    /// Not scenery, so that the navigation mesh knows nothing of it.
    static SceneObject& AddObstacle(Vec3 position, Vec3 size, std::string_view tag = "") {
        SceneObject& obstacle = SceneObject::Create("Obstacle", {position});
        obstacle.SetTag(tag);
        AddBoxCollider(obstacle, size);
        // A kinematic body is not moved by forces or collisions, so the obstacle stays put even
        // when the car hits it.
        obstacle.Add<RigidBody>().isKinematic = true;
        return obstacle;
    }

    Ref<VKTA_AI> driver;
};

TEST_F(ComputerDriver, StopsAfterItsLastLapAndHandsTheCarBack) {
    StartDriver(Mode::FollowWaypoints);
    AddLoop({{0, 0, 70}, {70, 0, 70}, {70, 0, 0}});
    driver->stopAfterLap = true;
    driver->stopLap = 1;
    // The key stays down for the whole test. While the driver is enabled it must have no effect,
    // and once the driver is disabled the same key makes the car reverse.
    Hold(Key::S);
    ASSERT_TRUE(RunUntil([&] { return driver->lap == 1; }, 30));
    EXPECT_TRUE(RunUntil([&] { return GroundSpeed() < 0.5f; }, 8));
    EXPECT_EQ(driver->totalWaypointsPassed, 3);

    driver->SetEnabled(false);
    EXPECT_TRUE(RunUntil([&] { return car->physicalSpeed < -5.0f; }, 4));
}

TEST_F(ComputerDriver, StandsAndComplainsWithoutALoop) {
    StartDriver(Mode::FollowWaypoints);
    RunSteps(5);
    // The message comes once per step, hence five for five steps.
    EXPECT_EQ(log.Take("Waypoints Container Couldn't Found!"), 5);
    driver->waypointsContainer = SceneObject::Create("Loop").Add<VKTA_AIWaypointsContainer>();
    RunSteps(5);
    EXPECT_EQ(log.Take("Waypoints Container Doesn't Have Any Waypoints!"), 5);
    EXPECT_EQ(car->handbrakeInput_P, 1.0f);
}

TEST_F(ComputerDriver, RaysSteerAwayFromWhatIsNearAndSeeThroughTheOwnCar) {
    struct Case {
        float angle, distance, rayInput;
    };
    // The expected strength fits 1 - distance / 10: 2.5 gives 0.75 and 6 gives 0.4. Its sign is
    // opposite to the angle, so the car turns away, and a post dead ahead gives 0.
    for (const Case c : {Case{30, 2.5f, -0.75f}, Case{-10, 6, 0.4f}, Case{0, 5, 0}}) {
        StartDriver(Mode::ChaseTarget);
        driver->obstacleLayers = LayerMask::all;
        const Vec3 origin = Position().WithZ(FrontLeft().Object().Position().z);
        const Vec3 direction = Quat::Yaw(c.angle) * Vec3::forward;
        // This bar belongs to the car and stands in front of it, where the rays pass. With every
        // layer enabled, only the check for the own car can keep it from counting as an obstacle.
        AddBoxCollider(car->Object().AddChild("Bull Bar", {0, 0, 2.6f}), {2, 0.4f, 0.1f});
        RunSteps(2);
        EXPECT_FALSE(driver->raycasting);

        // The post is 0.2 thick, so its centre goes 0.1 further out to put the near face at the
        // stated distance. Turning it by the same angle sets that face square to the ray.
        SceneObject& post = AddObstacle(origin + direction * (c.distance + 0.1f), {0.2f, 3, 0.2f});
        post.SetRotation(Quat::Yaw(c.angle));
        RunSteps(2);
        EXPECT_EQ(driver->obstacle, &post);
        EXPECT_NEAR(driver->rayInput, c.rayInput, 0.02f);
        EXPECT_EQ(driver->ignoreWaypointNow, std::abs(c.rayInput) > 0.5f);
    }
}

TEST_F(ComputerDriver, BacksOffAWallAndGetsPastIt) {
    StartDriver(Mode::FollowWaypoints);
    AddLoop({{20, 0, 90}, {20, 0, 200}});
    AddObstacle({0, 0, 3}, {10, 4, 1});
    ASSERT_TRUE(RunUntil([&] { return car->physicalSpeed < -5.0f; }, 5));
    EXPECT_TRUE(driver->reversingNow);
    EXPECT_TRUE(RunUntil([&] { return driver->totalWaypointsPassed == 1; }, 30));
}

TEST_F(ComputerDriver, ChasesTheNearestTaggedTargetUntilItIsGone) {
    StartDriver(Mode::ChaseTarget);
    // Closest of the three, about 21 away, but untagged, so it must not be chosen. Of the tagged
    // ones, the target at about 85 beats the one at 120.
    AddObstacle({-15, 0, 15}, Vec3::one);
    const SceneObject& far = AddObstacle({-120, 0, 0}, Vec3::one, "Player");
    SceneObject& near = AddObstacle({60, 0, 60}, {2, 3, 2}, "Player");
    EXPECT_TRUE(RunUntil([&] { return Distance(Position(), near.Position()) < 5.0f; }, 12));
    EXPECT_GT(GroundSpeed(), 40.0f);
    near.SetActive(false);
    RunFrames(2);
    EXPECT_EQ(driver->targetChase, &far);
}

TEST_F(ComputerDriver, FollowsAtADistanceAndWaitsWithoutReversing) {
    StartDriver(Mode::FollowTarget);
    driver->limitSpeed = true;
    driver->maximumSpeed = 50.0f;
    SceneObject& leader = AddObstacle({30, 0, 110}, Vec3::one, "Player");
    // This must time out: for 20 seconds the car may neither pass 53, which is the limit of 50
    // with some leeway, nor roll backwards faster than 1.
    EXPECT_FALSE(RunUntil([&] { return GroundSpeed() > 53.0f || car->physicalSpeed < -1.0f; }, 20));
    EXPECT_LT(GroundSpeed(), 0.5f);
    EXPECT_NEAR(Distance(Position(), leader.Position()), 22.0f, 10.0f);
    leader.Move({0, 0, 80});
    EXPECT_TRUE(RunUntil([&] { return GroundSpeed() > 20.0f; }, 5));
}

}  // namespace
}  // namespace driftline
