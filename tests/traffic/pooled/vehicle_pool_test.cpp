/*
 * Checks the pool that hands out cars, and how a pooled car answers what its trigger touches, from
 * activation to removal. Most tests call StartTraffic, put cars in position with Place, and let a
 * few physics steps run so that the triggers notice their surroundings. Doing then reads the
 * action that resulted. The last test asks a PositionValidator whether a car may appear at a point
 * at all.
 */
#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "traffic/brix_traffic_system/manager.h"
#include "traffic/brix_traffic_system/vehicles/position_validator.h"
#include "traffic/brix_traffic_system/vehicles/visibility_script.h"
#include "traffic/pooled/pooled_traffic_test.h"

namespace driftline::BrixTrafficSystem {
namespace {

using enum SpecialDriveActionTypes;

class CarPool : public PooledTrafficTest {
protected:
    // Puts a box on the given layer, which decides how a car reacts to it. The collider is
    // returned so that a test can move it, report it as removed or destroy it.
    static Collider& Block(Vec3 position, int layer, Vec3 size = Vec3::one) {
        SceneObject& block = SceneObject::Create("Block", {position});
        block.SetLayer(layer);
        return AddBoxCollider(block, size);
    }
};

TEST_F(CarPool, CarsAreSharedOutByPercentAndStartHiddenAndIdle) {
    // The weights 1, 0 and 3 add up to 4, so of 8 cars the first 2 are taxis, none are buses and
    // the other 6 are vans.
    pool.Initialize({{{{"Taxi", BuildCar}, 1}, {{"Bus", BuildCar}, 0}, {{"Van", BuildCar}, 3}}}, 8, {}, {},
                    {}, 1);
    ASSERT_EQ(pool.idleVehicles.size(), 8U);
    EXPECT_EQ(Car(1).Object().Name(), "Taxi(Clone)1");
    EXPECT_EQ(Car(2).Object().Name(), "Van(Clone)2");
    EXPECT_FALSE(Car(7).Object().IsActive());
    EXPECT_NEAR(pool.GetSpringForce(0), 4905, 0.1f);
    EXPECT_TRUE(IsNear(Car(0).rb->CenterOfMass(), {0, 0.4f, 0}));

    // Asking for an index only looks; GetIdleVehicle takes the car out of the idle list, and that
    // is what ends the loop.
    while (pool.GetIdleVehicleIndex() != noVehicle) {
        pool.GetIdleVehicle(pool.GetIdleVehicleIndex());
    }
    // Disabling a car twice must list it once, or one car could be handed out twice. After a
    // single take the list is empty again.
    pool.DisableVehicle(5);
    pool.DisableVehicle(5);
    EXPECT_EQ(&pool.GetIdleVehicle(pool.GetIdleVehicleIndexOfType(VehicleTypes::Car)), &Car(5));
    EXPECT_TRUE(pool.idleVehicles.empty());
}

TEST_F(CarPool, AnActivatedCarStandsBehindItsSpawnPointSoundsAndBlinks) {
    StartTraffic();
    pool.UpdateVehicleLights(true);
    // The lights are switched on before the car goes back to the pool, so the next activation must
    // bring them back by itself.
    pool.DisableVehicle(0);
    Place(0, {10, 0, 0}, noWaypoint, 90, 75 / 3.6f);
    const VehicleLightsComponent& lamps = *Car(0).vehicleLights;
    const AudioSource& engine = *Car(0).engineSound->audioSource;
    // The car faces +x and stands 2 behind the requested point: 10 - 2 = 8.
    EXPECT_TRUE(IsNear(Car(0).Object().Position(), {8, 0, 0}));
    EXPECT_TRUE(IsNear(pool.GetGroundDirection(0), Vec3::right));
    EXPECT_NEAR(pool.GetPowerStep(0), 150 / 3.6f / 500, 1e-5f);
    EXPECT_TRUE(lamps.frontLights->IsActive() && engine.IsPlaying());

    // Runs 31 frames, updating the car's scripts by hand, and tells which blinkers are lit. A
    // change of side restarts the blink, so right is lit after its first run. Asking for right
    // again does not restart it, and by then the blink has reached its dark phase.
    const auto litAfterABlink = [&](BlinkType type) {
        pool.SetBlinkLights(0, type);
        for (int frame = 0; frame < 31; ++frame) {
            RunFrames();
            pool.UpdateVehicleScripts(0);
        }
        return std::string(lamps.blinkerLeft->IsActive() ? "L" : "") +
               (lamps.blinkerRight->IsActive() ? "R" : "");
    };
    EXPECT_EQ(litAfterABlink(BlinkType::BlinkLeft), "L");
    EXPECT_EQ(litAfterABlink(BlinkType::BlinkRight), "R");
    EXPECT_EQ(litAfterABlink(BlinkType::BlinkRight), "");
    EXPECT_NEAR(engine.pitch, 0.8f, 0.001f);
    EXPECT_NEAR(engine.volume, 0.375f, 0.001f);
}

TEST_F(CarPool, TheTriggerAnswersEachLayerInItsOwnWayUntilItIsEmpty) {
    StartTraffic();
    pool.SetPlayerInteractionDelegate([] { return TempStop; });
    Place(0, {});
    const std::pair<int, Action> cases[] = {{buildingLayer, AvoidReverse},
                                            {obstacleLayer, StopInDistance},
                                            {playerLayer, TempStop},
                                            {trafficLayer, StopInDistance},
                                            {0, Forward}};
    for (const auto& [layer, action] : cases) {
        Collider& moved = Block({0, 0, 3}, layer);
        Collider& removed = Block({0, 0, 5}, layer);
        RunSteps(2);
        // One collider leaves by moving while the other stays inside, so the reaction must hold
        // until the trigger is empty.
        moved.Object().Move({9, 0, 0});
        RunSteps(2);
        EXPECT_EQ(Doing(0), action) << layer;
        // No step runs between this call and the check, so the event alone has to clear the
        // trigger.
        pool.TriggerColliderRemovedEvent(removed);
        removed.Object().Destroy();
        EXPECT_EQ(Doing(0), Forward) << layer;
        RunFrames();
    }
}

TEST_F(CarPool, CarsThatSeeEachOtherStopAndReversingIsPassedDownAQueue) {
    StartTraffic();
    Place(0, {});
    Place(1, {0, 0, 3}, noWaypoint, 180);
    Place(2, {30, 0, 0});
    Place(3, {30, 0, 7});
    Place(4, {30, 0, 14});
    RunSteps(2);
    // Both cars see each other and either may be the one to stop; which one is left open.
    EXPECT_TRUE(Doing(0) == StopNow || Doing(1) == StopNow);
    EXPECT_EQ(Doing(2), StopInDistance);

    // Only car 4 meets the building. Its reversing passes through car 3 to car 2, which would
    // otherwise be in the way.
    Block({30, 0, 17}, buildingLayer);
    RunSteps(2);
    EXPECT_EQ(Doing(4), AvoidReverse);
    EXPECT_EQ(Doing(2), Reverse);
    // With the reversing done, car 2 falls back to what it still sees, car 3 ahead. The event
    // below then takes car 3 away without any collider leaving the trigger.
    ai.ReverseDone(2);
    pool.CurrentVehicleActionDone(2);
    EXPECT_EQ(Doing(2), StopInDistance);

    AIEvents::TriggerVehicleChangedStateEvent(3, pool.GetCollider(3), Destroyed);
    EXPECT_EQ(Doing(2), Forward);
}

TEST_F(CarPool, ACarMayBeRemovedOnlyWhileNobodySeesIt) {
    StartTraffic();
    SceneObject& body = Car(0).Object().AddChild("Body");
    AddMesh(body, MeshBuilder().Add(shapes::Box(Vec3::one)).Share(), MatteMaterial());
    Car(0).visibilityScript = body.Add<VisibilityScript>();
    SceneObject& viewer = SceneObject::Create("Viewer").Add<Camera>().Object();
    Place(0, {0, 0, -20});
    // The viewer starts out facing +z with the car behind it at z = -20. Each half turn brings the
    // car into view or out of it, and the frames let the visibility follow.
    for (const bool removable : {true, false, true}) {
        RunFrames(2);
        EXPECT_EQ(pool.CanBeRemoved(0), removable);
        viewer.Rotate(Quat::Yaw(180));
    }
}

TEST_F(CarPool, ASpawnNeedsRoomAndNearACameraCover) {
    StartTraffic();
    const LayerSetup layers;
    auto& validator =
        manager.Add<PositionValidator>().Initialize({SceneObject::Create("Camera")}, layers.trafficLayers,
                                                    layers.playerLayers, layers.buildingsLayers, 100, false);
    const auto isValid = [&](float z, bool ignoreSight = false) {
        return validator.IsValid({0, 0, z}, 2, 1, 1, ignoreSight, 2, {});
    };
    // The camera is at the origin and the limit is 100, so a spot at 50 in plain view is refused,
    // while one at 150 passes unhidden.
    EXPECT_FALSE(isValid(50));
    EXPECT_TRUE(isValid(50, true));
    EXPECT_TRUE(isValid(150));

    // The building at 20 hides the spot at 50 from the camera, which makes it valid. The player's
    // block at 48 counts only when sight is ignored, and the car near 150 takes the room there
    // despite the distance.
    Block({0, 0, 20}, buildingLayer, {10, 10, 10});
    Block({0, 0, 48}, playerLayer);
    Place(0, {0, 0, 155});
    EXPECT_TRUE(isValid(50));
    EXPECT_FALSE(isValid(50, true));
    EXPECT_FALSE(isValid(150));
}

}  // namespace
}  // namespace driftline::BrixTrafficSystem
