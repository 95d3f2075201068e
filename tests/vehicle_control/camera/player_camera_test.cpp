/*
 * Watches the player's camera through its position in the car's frame, where negative z is behind
 * the car, and through what it has in view. The tests drive, turn, lift or transport the car, feed
 * keys and mouse moves, and place walls, then let frames pass before they look. The roadside view
 * is also tested by itself, by asking it again and again for a new spot.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "support/car_test.h"
#include "vehicle/facade.h"
#include "vehicle/get_bounds.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/camera/exterior_cameras.h"
#include "vehicle_control/camera/fixed_camera.h"

namespace driftline {
namespace {

using Mode = VKTA_Camera::CameraMode;

class PlayerCamera : public CarTest {
protected:
    static VKTA_Camera& Rig() { return *VKTA_SceneManager::Instance().activePlayerCamera; }
    /// In the car's frame.
    Vec3 Eye() const { return car->Object().PointToLocal(Rig().actualCamera->Object().Position()); }

    bool SeesCar() const {
        const Vec3 point = Rig().actualCamera->WorldToViewport(Position());
        // A point behind the camera can also project into the picture, so its depth has to be
        // positive.
        return point.z > 0 && Rect{{0.1f, 0.1f}, {0.8f, 0.8f}}.Contains({point.x, point.y});
    }

    // Steps on at least once and stops on the return to TPS, which is therefore the last entry.
    // The loop relies on TPS being part of every cycle.
    static std::vector<Mode> ModesOfOneCycle() {
        std::vector<Mode> modes;
        do {
            Rig().ChangeCamera();
            modes.push_back(Rig().cameraMode);
        } while (modes.back() != Mode::TPS);
        return modes;
    }
};

TEST_F(PlayerCamera, SettlesBehindTheCarAtADistanceThatFitsIt) {
    Start();
    RunSeconds(3);
    // The distance grows with the size of the car: an extent of 2.5 gives 7.
    EXPECT_NEAR(Rig().TPSDistance, VKTA_GetBounds::MaxBoundsExtent(car->Object()) * 2.8f, 0.05f);
    // Turns the car a quarter, so the camera has to find its place behind a new heading and not
    // just keep its old direction.
    VKTA::Transport(Position(), Quat::Yaw(90));
    AccelerateTo(100);
    EXPECT_TRUE(IsNear(Eye(), Vec3{0, Rig().TPSHeight, -Rig().TPSDistance} + Rig().TPSOffset, 0.3f));
    EXPECT_NEAR(Rig().Object().Right().y, 0.0f, 0.002f) << "the horizon leans";
    EXPECT_TRUE(SeesCar());
}

TEST_F(PlayerCamera, LooksFromTheFrontAtOnceOnRequestAndGraduallyInReverse) {
    Start();
    HoldFor(Key::B, 0.05f);
    // Three frames or so are enough for the view on request, whereas reversing below gets 2.5 s to
    // bring the camera round.
    EXPECT_GT(Eye().z, 5.0f);
    RunSeconds(1.5f);
    EXPECT_LT(Eye().z, -5.0f);
    HoldFor(Key::S, 2.5f);
    EXPECT_GT(Eye().z, 5.0f);
    EXPECT_TRUE(SeesCar());
}

TEST_F(PlayerCamera, OrbitsWithTheMouseAndSnapsBackOnceTheCarDrivesOn) {
    Start();
    RunSeconds(1);
    Input().Feed(MouseMoveEvent{.delta = {360, 0}});
    RunSeconds(3);
    // The car stands still, so three seconds later the camera must still be out to the side.
    // Driving on is what brings it back.
    EXPECT_LT(Eye().x, -5.0f);
    HoldFor(Key::W, 4);
    EXPECT_NEAR(Eye().x, 0.0f, 0.2f);
}

TEST_F(PlayerCamera, IgnoresTheMouseInAPause) {
    Start();
    RunSeconds(1);
    Time::SetScale(0);
    Input().Feed(MouseMoveEvent{.delta = {360, 0}});
    RunFrames(3);
    // The clock runs again before the check, because a mouse move stored up during the pause would
    // show only now.
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_NEAR(Eye().x, 0.0f, 0.2f);
}

TEST_F(PlayerCamera, HardlyTurnsWithACarInTheAir) {
    Start();
    RunSeconds(1);
    // High enough to stay in the air for the whole test: in 1.1 s a car falls only about 6 m.
    VKTA::Transport({0, 50, 0}, {});
    RunSeconds(0.1f);
    car->Object().SetRotation(Quat::Yaw(90));
    RunSeconds(1);
    // DeltaAngle wraps the yaw, so 359 degrees counts as one degree off and not as almost a full
    // turn.
    EXPECT_LT(std::abs(DeltaAngle(0, Rig().Object().EulerAngles().y)), 5.0f);
}

TEST_F(PlayerCamera, StaysInFrontOfAWallButIgnoresTriggers) {
    Start();
    BoxCollider& wall = AddBoxCollider(SceneObject::Create("Wall", {{0, 0, -4.5f}}), {20, 20, 1});
    RunFrames(2);
    // The wall is 1 m deep around z = -4.5, so its near face is at -4 and the camera stops 0.2 m
    // in front of it.
    EXPECT_NEAR(Eye().z, -3.8f, 0.05f);
    wall.SetTrigger(true);
    RunFrames(2);
    EXPECT_LT(Eye().z, -5.0f);
}

TEST_F(PlayerCamera, CyclesOnlyThroughModesThatHaveTheirMounts) {
    Start({.configure = [](SceneObject& root) {
        for (CameraMount* mount : root.GetAllInChildren<CameraMount>()) {
            mount->Destroy();
        }
    }});
    Rig().useTopCameraMode = false;
    // Without mounts and without the top view, these three modes are all that is left.
    EXPECT_THAT(ModesOfOneCycle(), testing::ElementsAre(Mode::FIXED, Mode::CINEMATIC, Mode::TPS));

    SceneObject& hood = car->Object().AddChild("Hood", {0, 1, 1});
    hood.Add<VKTA_HoodCamera>();
    // The cycle ended on TPS, and the new mount puts the hood view next in line.
    Tap(Key::C);
    EXPECT_TRUE(IsNear(Eye(), hood.LocalPosition()));
    VKTA::DeRegisterPlayerVehicle();
    // The camera must let go of the car that it was mounted on.
    EXPECT_EQ(Rig().Object().Parent(), nullptr);
}

TEST_F(PlayerCamera, KeepsAMovingCarInViewFromTheRoadsideFromAheadAndFromAbove) {
    for (const Mode mode : {Mode::FIXED, Mode::CINEMATIC, Mode::TOP}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Start();
        Rig().ChangeCamera(mode);
        Hold(Key::W);
        int secondsInView = 0;
        for (int second = 0; second < 8; ++second) {
            RunSeconds(1);
            secondsInView += Rig().actualCamera->Sees({Position(), Vec3::one}) ? 1 : 0;
        }
        // The mode must not have changed by itself, or the counts would belong to another view.
        EXPECT_EQ(Rig().cameraMode, mode);
        // The roadside camera aims ahead of the car, and so loses it for the moment in which it passes.
        EXPECT_GE(secondsInView, mode == Mode::FIXED ? 6 : 8);
        EXPECT_LT(Eye().Length(), mode == Mode::TOP ? 110.0f : 51.0f);
    }
}

TEST_F(PlayerCamera, TheRoadsideViewStandsInFrontOfAWall) {
    Start();
    AddBoxCollider(SceneObject::Create("Wall", {{0, 0, 60}}), {200, 40, 80});
    Rig().ChangeCamera(Mode::FIXED);
    RunFrames(5);
    for (int attempt = 0; attempt < 5; ++attempt) {
        VKTA_FixedCamera::Instance().ChangePosition();
        // The wall is 80 m deep around z = 60, so its near face is at 20 and the spot keeps about
        // 5 m away from it.
        EXPECT_NEAR(VKTA_FixedCamera::Instance().Object().Position().z, 15.0f, 1.0f);
    }
}

// The ray that finds the spot runs at the height of the car, and the spot may stand up to 5 m higher.
TEST_F(PlayerCamera, TheRoadsideViewTakesOnlyASpotThatSeesTheCar) {
    struct Overhead {
        std::string_view name;
        float from, to;  ///< Along the road, as shares of the farthest that the view stands.
    };
    for (const auto& [name, from, to] :
         {Overhead{"a bridge short of the spot", 0.5f, 0.8f}, Overhead{"a roof over the spot", 0.7f, 1.2f}}) {
        SCOPED_TRACE(name);
        Start();
        VKTA_FixedCamera& roadside = VKTA_FixedCamera::Instance();
        const float reach = roadside.maxDistance;
        constexpr float clearance = 1.2f;
        // The box is 10 m high and its underside hangs at 1.2 m, so the car fits below while a
        // higher spot may be hidden or enclosed. With a reach of 50, shares of 0.5 and 0.8 make it
        // span z = 25 to 40.
        AddBoxCollider(SceneObject::Create("Overhead", {{0, clearance + 5, reach * (from + to) / 2}}),
                       {80, 10, reach * (to - from)});
        Rig().ChangeCamera(Mode::FIXED);
        RunFrames(5);
        for (int pick = 0; pick < 12; ++pick) {
            roadside.ChangePosition();
            const Vec3 spot = roadside.Object().Position();
            const std::optional<RayHit> sight = Physics::Linecast(spot, Position());
            // The line ends at the car, so a hit on the car itself still counts as a clear view.
            EXPECT_TRUE(!sight || sight->Object().IsWithin(car->Object())) << "blocked from " << spot.y;
            // Checked separately from the line of sight, since a spot enclosed by the box is wrong
            // whatever the ray reports.
            EXPECT_TRUE(Physics::OverlapSphere(spot, 0.1f).empty()) << "inside at " << spot.y;
        }
    }
}

TEST_F(PlayerCamera, ComesCloserAndShowsTheGasButtonForTheMotorbike) {
    StartWithoutCar();
    Rig().Object().Destroy();
    RunFrames();
    // The button has to exist before the new camera is spawned, since the camera is expected to
    // hide it straight away.
    const SceneObject* button = &SceneObject::Create("GasButton");
    VKTA_Settings::Instance().VKTAMainCamera.Spawn();
    EXPECT_FALSE(button->IsActive());

    // An ordinary car under the motorbike's name, so the name alone brings the button and the
    // shorter distance.
    SpawnCar("Target").Object().SetName("MotorBike (1)(Clone)");
    RunSeconds(4);
    EXPECT_TRUE(button->IsActive());
    EXPECT_EQ(Rig().TPSDistance, 4.0f);
}

}  // namespace
}  // namespace driftline
