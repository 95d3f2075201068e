/*
 * Runs the sample scripts in loaded scenes and checks what they do to the player's car when it is
 * spawned, picked, teleported or left behind by a scene change. The tests reach a car in two ways.
 * The fixture's car reference follows one particular object, and Player() asks the scene manager,
 * which answers null while the picker has no car selected. A test that gets its car from the
 * picker has to assign the reference itself before it uses the driving helpers.
 */
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "support/car_test.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/samples/car_selection_example.h"
#include "vehicle_control/samples/demo.h"
#include "vehicle_control/samples/demo_aio.h"
#include "vehicle_control/samples/demo_vehicles.h"
#include "vehicle_control/samples/teleporter.h"

namespace driftline {
namespace {

class SamplesTest : public CarTest {
protected:
    static VKTA_CarController* Player() { return VKTA_SceneManager::PlayerVehicle(); }

    // The two frames let the picker spawn its cars before a test indexes spawnedVehicles.
    VKTA_CarSelectionExample& StartPicker() {
        Restart();
        RegisterContent();
        Scenes::LoadNow("CarSelection");
        RunFrames(2);
        return *FindComponent<VKTA_CarSelectionExample>();
    }
};

TEST_F(SamplesTest, SpawningReplacesThePlayersCarLevelAndInPlace) {
    Start();
    auto& demo = SceneObject::Create("Demo").Add<VKTA_Demo>();
    // These are the nearest indices outside the list at either end. Spawning with one of them must
    // leave the old car alive, which the still valid reference shows.
    for (const int outside : {-1, Count(CarDesigns())}) {
        demo.SelectVehicle(outside);
        demo.Spawn();
        RunFrames();
        ASSERT_TRUE(car);
    }

    // The old car is yawed by 60 degrees and rolled by 100, and its successor should take over the
    // place and the yaw but not the roll. A pure yaw has 0 for x and z in its quaternion, so the
    // squares of y and w alone add up to 1.
    car->Object().SetWorldPose({{5, 3, 7}, Quat::Euler(0, 60, 100)});
    demo.SelectVehicle(0);
    demo.Spawn();
    const Quat rotation = Player()->Object().Rotation();
    EXPECT_TRUE(IsNear(Player()->Object().Position(), {5, 3, 7}));
    EXPECT_NEAR(Square(rotation.y) + Square(rotation.w), 1, 1e-5f);
    EXPECT_TRUE(IsNear(rotation, Quat::Yaw(60)));
    // Player() has to be the new car as soon as Spawn returns, while the old one is checked after
    // a frame has run.
    RunFrames();
    EXPECT_FALSE(car);
    EXPECT_TRUE(Player()->engineRunning && Player()->canControl);
}

TEST_F(SamplesTest, EveryVehicleCanTakeOverFromTheLowestAndSettles) {
    for (int index = 0; index < Count(CarDesigns()); ++index) {
        Start();
        SCOPED_TRACE(CarDesigns()[index].name);
        auto& demo = SceneObject::Create("Demo").Add<VKTA_Demo>();
        demo.SelectVehicle(index);
        demo.Spawn();
        RunSeconds(3);
        // An Up().y of 0.98 allows a tilt of about 11 degrees.
        EXPECT_GT(Player()->Object().Up().y, 0.98f);
        EXPECT_TRUE(IsNear(Player()->Object().Position(), Vec3::up * RideHeight(CarDesigns()[index]), 1.0f));
    }
}

TEST_F(SamplesTest, WithoutACarTheNewOneAppearsAtTheCamera) {
    StartWithoutCar();
    // The camera's pitch of 30 degrees must not reach the car. With the yaw of 90 alone, its
    // forward is level and points along +x.
    VKTA_SceneManager::Instance().activePlayerCamera->Object().SetWorldPose(
        {{1, 2, 3}, Quat::Euler(30, 90, 0)});
    auto& demo = SceneObject::Create("Demo").Add<VKTA_Demo>();
    demo.SelectVehicle(0);
    demo.Spawn();
    EXPECT_TRUE(IsNear(Player()->Object().Position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(Player()->Object().Forward(), Vec3::right));
}

TEST_F(SamplesTest, ThePickerWrapsShowsOneCarAndTakesItBack) {
    VKTA_CarSelectionExample& picker = StartPicker();
    const int last = Count(CarDesigns()) - 1;
    picker.PreviousVehicle();
    // Stepping back from the first design wraps round to the last. The fixture's car is set to it
    // so that AccelerateTo and Position act on the picked car.
    car = picker.spawnedVehicles.at(last);
    EXPECT_EQ(FindComponents<VKTA_CarController>(), std::vector{car.Get()});
    EXPECT_EQ(Player(), nullptr);

    picker.SelectVehicle();
    EXPECT_EQ(Store().GetInt("SelectedVKTVehicle", -1), last);
    AccelerateTo(20);
    // The car is handed back while it is moving, so it must lose its speed and return to the spawn
    // position. Heights are left out of the comparison.
    picker.DeSelectVehicle();
    RunSeconds(2);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_FALSE(car->engineRunning);
    EXPECT_TRUE(IsNear(Position().WithY(0), picker.spawnPosition->Position().WithY(0), 0.3f));
    EXPECT_EQ(Scenes::ActiveName(), "CarSelection");

    // Stepping on from the last design wraps to 0. With nextScene set, selecting now also changes
    // the scene, which the earlier selection did not.
    picker.NextVehicle();
    EXPECT_EQ(picker.selectedIndex, 0);
    picker.nextScene = "ProvingGround";
    picker.SelectVehicle();
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "ProvingGround");
}

TEST_F(SamplesTest, TheTeleporterTakesCarsButNotTheirTriggers) {
    // The feeler reaches from 18 to 22 m ahead and the gate from 19.5 to 20.5, so the two triggers
    // overlap from the beginning while the car's body is still far away.
    Start({.configure = [](SceneObject& root) {
        AddBoxCollider(root.AddChild("Feeler", {0, 0, 20}), {1, 1, 4}).SetTrigger(true);
    }});
    SceneObject& gate = SceneObject::Create("Gate", {{0, 1, 20}});
    AddBoxCollider(gate, {10, 4, 1}).SetTrigger(true);
    gate.Add<VKTA_Teleporter>().spawnPoint = SceneObject::Create("Exit", {{100, 1, 0}, Quat::Yaw(90)});
    RunSeconds(0.5f);
    EXPECT_LT(Position().x, 1);

    Hold(Key::W);
    // The car drives along z, so an x beyond 99 means that it has come out at the exit.
    ASSERT_TRUE(RunUntil([&] { return Position().x > 99; }, 10));
    EXPECT_NEAR(Heading(), 90, 1);
    EXPECT_LT(GroundSpeed(), 5);
}

TEST_F(SamplesTest, TheFirstLauncherOutlivesScenesAndShowsTheWayBack) {
    const auto addLauncher = [] {
        SceneObject::Create("Launcher").Add<VKTA_DemoAIO>([](VKTA_DemoAIO& launcher) {
            launcher.content = launcher.Object().AddChild("Content");
            launcher.loading = launcher.Object().AddChild("Loading");
            launcher.back = launcher.Object().AddChild("Back");
        });
    };
    Scenes::Register(0, "Menu", addLauncher);
    Scenes::Register(1, "Sample", [] {});
    Scenes::Register(2, "VKTA_Scene_NetplayLobby", [] {});
    Scenes::LoadNow("Menu");
    RunFrames();
    const Ref<VKTA_DemoAIO> launcher = VKTA_DemoAIO::Instance;

    // Each row gives the scene to load and whether the content and the back button should then
    // show. Scene 2 shows neither of them.
    for (const auto& [scene, content, back] :
         {std::tuple{1, false, true}, {2, false, false}, {0, true, false}}) {
        launcher->LoadScene(scene);
        EXPECT_TRUE(launcher->loading->IsActive());
        RunSeconds(1);
        EXPECT_EQ(Scenes::ActiveIndex(), scene);
        EXPECT_FALSE(launcher->loading->IsActive());
        EXPECT_EQ(launcher->content->IsActive(), content);
        EXPECT_EQ(launcher->back->IsActive(), back);
    }
    // Going back to scene 0 ran addLauncher a second time, and the newcomer must have given way to
    // the first launcher.
    EXPECT_EQ(FindComponents<VKTA_DemoAIO>(), std::vector{launcher.Get()});
}

}  // namespace
}  // namespace driftline
