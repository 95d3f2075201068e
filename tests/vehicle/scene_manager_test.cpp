/*
 * Covers the manager that keeps track of the scene's vehicles and the controller of a single car.
 * Requests go in through the facade, such as a spawn, a preset or a transport, and the effect is
 * read from the manager and the cars after some frames or steps, since part of it arrives late.
 * The controller tests then look at how a car finds its parts, derives its speeds and announces a
 * crash.
 */
#include "vehicle/scene_manager.h"

#include "support/car_test.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/events.h"
#include "vehicle/facade.h"
#include "vehicle/stability.h"
#include "vehicle_control/camera/camera.h"

namespace driftline {
namespace {

using SceneManager = CarTest;

TEST_F(SceneManager, IsCreatedOnceAndAgainInTheNextScene) {
    RegisterContent();
    const Ref<VKTA_SceneManager> first = VKTA_SceneManager::Instance();
    EXPECT_EQ(&VKTA_SceneManager::Instance(), first);
    EXPECT_EQ(FindObjects("VKTA_SceneManager").size(), 1U);

    first->Object().Destroy();
    RunFrames();
    // Existing only looks, while Instance would create a new manager, so this check has to come
    // first.
    EXPECT_EQ(VKTA_SceneManager::Existing(), nullptr);
    EXPECT_TRUE(VKTA_SceneManager::Instance().IsLive());
}

TEST_F(SceneManager, MakesTheLatestCarThePlayersAndSaysSoOnce) {
    Start();
    const VKTA_SceneManager& manager = VKTA_SceneManager::Instance();
    int changes = 0;
    // Subscribes after Start, so the change to the first car is not counted.
    VKTA_SceneManager::OnVehicleChanged.Subscribe(*this, [&] { ++changes; });

    auto* second = VKTA::SpawnVKT(CarTemplate("Target"), {10, 1, 0}, {}, false, true, false);
    RunFrames(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager.activePlayerCamera->cameraTarget.playerVehicle, second);
    EXPECT_FALSE(second->engineRunning);

    VKTA::DeRegisterPlayerVehicle();
    RunFrames(3);
    // Giving up the player's car raises no event. The car loses control but stays in the list
    // until it is destroyed.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(second->canControl);
    EXPECT_EQ(manager.allVehicles.size(), 2U);

    second->Object().Destroy();
    RunFrames();
    EXPECT_EQ(manager.allVehicles.size(), 1U);
}

TEST_F(SceneManager, APresetReachesEveryCarThatTakesOneAfterAStep) {
    Start();
    VKTA_CarController& stubborn = SpawnCar("Target", {{10, 0, 0}}, [](SceneObject& root) {
        root.Get<VKTA_CarController>()->ineffectiveBehavior = true;
    });
    // An unlikely value, so that the comparison below can only hold if the preset has overwritten
    // it.
    car->Gearbox()->shiftingTime = 9;
    VKTA::SetBehavior(presets::drift);
    EXPECT_EQ(log.Take("Behavior has been changed to 1"), 1);
    // The preset is selected at once but reaches the cars in a later step; until then ESP is still
    // on.
    EXPECT_TRUE(car->Stability()->ESP);

    RunSteps();
    const BehaviorType& drift = *VKTA_Settings::Instance().SelectedBehaviorType();
    EXPECT_FALSE(car->Stability()->ESP);
    EXPECT_EQ(car->Gearbox()->shiftingTime, drift.gearShiftingDelayMaximum);
    // Front and rear wheels take their grip from separate values of the preset.
    EXPECT_EQ(FrontLeft().sidewaysFrictionCurve_Def.extremumValue, drift.sidewaysExtremumValue_F);
    EXPECT_EQ(RearLeft().sidewaysFrictionCurve_Def.extremumValue, drift.sidewaysExtremumValue_R);
    EXPECT_TRUE(stubborn.Stability()->ESP);
}

TEST_F(SceneManager, RefusesAPresetThatDoesNotExist) {
    Start();
    // One index from either side of the valid range. Each is refused with one message, and the
    // selection stays as it was.
    for (const int index : {-1, 3}) {
        VKTA::SetBehavior(index);
        EXPECT_EQ(log.Take("There is no behavior"), 1);
    }
    EXPECT_EQ(log.Take("has been changed"), 0);
    EXPECT_EQ(VKTA_Settings::Instance().behaviorSelectedIndex, presets::stable);
}

TEST_F(SceneManager, TransportStopsACarDead) {
    Start();
    AccelerateTo(80);
    Release(Key::W);
    // Keeps the present height, so the car neither drops nor sinks into the ground on arrival.
    const Vec3 target{50, Position().y, -50};
    VKTA::Transport(target, Quat::Yaw(90));
    RunSeconds(1);
    // At 80 km/h a car covers about 22 m in a second, so staying within 0.3 m shows that its speed
    // was taken away.
    EXPECT_TRUE(IsNear(Position(), target, 0.3f));
    EXPECT_NEAR(Heading(), 90.0f, 0.5f);
}

using Controller = CarTest;

TEST_F(Controller, RunsWithNoPartsAndAPartWithNoCarDisablesItself) {
    StartWithoutCar();
    car =
        SceneObject::Create("Bare").Add<VKTA_CarController>([](auto& bare) { bare.SetAuthoringDefaults(); });
    const auto& loose = SceneObject::Create("Loose").Add<VKTA_Engine>();
    // Runs the controller under throttle with no engine, axles or wheels, which it has to survive.
    HoldFor(Key::W, 0.5f);
    EXPECT_FALSE(car->IsGrounded());
    EXPECT_EQ(car->Engine(), nullptr);
    EXPECT_FALSE(loose.IsEnabled());
}

TEST_F(Controller, FindsADisabledPartOnlyWhileItCollects) {
    StartWithoutCar();
    car =
        SceneObject::Create("Bare").Add<VKTA_CarController>([](auto& bare) { bare.SetAuthoringDefaults(); });
    RunSeconds(0.1f);
    // Added after the car has already run, so no search at the start can have found it. Only
    // UpdateComponents, which includes disabled parts, picks it up.
    auto& late = car->Object().AddChild("Late").Add<VKTA_Engine>([](auto& part) { part.SetEnabled(false); });
    EXPECT_EQ(car->Engine(), nullptr);
    car->UpdateComponents();
    EXPECT_EQ(car->Engine(), &late);
}

TEST_F(Controller, DerivesItsSpeedsFromTheDrivenWheels) {
    Start();
    AccelerateTo(70);
    Release(Key::W);
    // Coasting lets wheelspin die away; only without it do the wheels turn at the speed of the
    // car.
    RunSeconds(1.5f);
    EXPECT_NEAR(car->wheelRPM2Speed, car->physicalSpeed, 1.5f);
    EXPECT_NEAR(car->targetWheelSpeedForCurrentGear, car->physicalSpeed, 6.0f);
    EXPECT_NEAR(car->tractionWheelRPM2EngineRPM, car->engineRPM, 400.0f);
}

TEST_F(Controller, AnnouncesACrash) {
    Start();
    SceneObject& wall = SceneObject::Create("Wall", {{0, 1, 15}});
    AddBoxCollider(wall, {20, 2, 1});
    const SceneObject* hit = nullptr;
    // The handler keeps the latest collision, so the wait below asks for the wall itself and not
    // for just any contact.
    VKTA_Events::OnVKTACollision.Subscribe(
        *this, [&](VKTA_CarController&, const Collision& collision) { hit = &collision.Object(); });
    Hold(Key::W);
    EXPECT_TRUE(RunUntil([&] { return hit == &wall; }, 5));
}

}  // namespace
}  // namespace driftline
