/*
 * Drives the example player car through its on-screen buttons and its keys, and checks its motion,
 * lamps and follow camera. The scene is registered as a builder function, so a reload runs
 * BuildScene again and replaces the car, lamps and camera that the fixture refers to. Input goes
 * in as finger and key events, as it would from a player.
 */
#include "content/kit/widgets.h"
#include "engine/scene/scenes.h"
#include "support/ui_test.h"
#include "traffic/brix_traffic_system/example/camera_follow.h"
#include "traffic/brix_traffic_system/example/player_car.h"
#include "traffic/brix_traffic_system/example/ui_input.h"
#include "traffic/brix_traffic_system/vehicles/vehicle_lights_component.h"

namespace driftline::BrixTrafficSystem {
namespace {

class ExampleCar : public UiTest {
protected:
    void SetUp() override {
        Scenes::Register(0, "Example", [this] { BuildScene(); });
        Scenes::LoadNow("Example");
        // Half a second, or 30 frames, lets the car settle on its wheels before a test starts.
        RunSeconds(0.5f);
    }

    void BuildScene() {
        // The slab is 2 m thick with its centre 1 m down, so its top is at height 0.
        AddBoxCollider(SceneObject::Create("Ground"), {1000, 2, 1000}, Vec3::down);
        SceneObject& root = SceneObject::Create("Car", {{0, 0.65f, 0}});
        root.Add<RigidBody>().mass = 1200.0f;
        AddBoxCollider(root, {1.8f, 0.6f, 4});
        car = root.Add<PlayerCar>();
        car->maxMotorTorque = 900.0f;
        car->maxSteeringAngle = 25.0f;
        // The two flags come from z: the axle at 1.4 gets false and true, the one at -1.4 true and
        // false.
        for (const float z : {1.4f, -1.4f}) {
            car->axleInfos.push_back({root.AddChild("Wheel", {-0.8f, 0, z}).Add<PhysicsWheel>(),
                                      root.AddChild("Wheel", {0.8f, 0, z}).Add<PhysicsWheel>(), z<0, z> 0});
        }
        lamps = root.Add<VehicleLightsComponent>();
        for (Ref<SceneObject>* lamp : {&lamps->frontLights, &lamps->stopLights, &lamps->reverseLights,
                                       &lamps->blinkerLeft, &lamps->blinkerRight}) {
            *lamp = root.AddChild("Lamp");
        }
        camera = SceneObject::Create("Camera");
        camera->Add<CameraFollow>().target = root;

        SceneObject& buttons = Row(ScreenCanvas("Canvas"), "Buttons");
        for (const char* name : {"Left", "Right", "Up", "Down", "Restart"}) {
            Image& face = Plate(buttons, name, {80, 80}, palette::panel);
            face.catchesPointer = true;
            face.Object().Add<UIButton>();
        }
    }

    void Touch(long finger, std::string_view button, bool down = true) {
        Feed(FingerEvent{finger, FindControl(button)->centre, down});
    }

    Ref<PlayerCar> car;
    Ref<VehicleLightsComponent> lamps;
    Ref<SceneObject> camera;
};

TEST_F(ExampleCar, ButtonsDriveSteerBrakeAndReverseItWithTheCameraBehind) {
    Touch(0, "Up");
    Touch(1, "Right");
    RunSeconds(3.0f);
    EXPECT_GT(car->Object().Position().x, 1.0f);
    Touch(1, "Right", false);
    // These are 13 frames, after which the steering input has to be exactly zero.
    RunSeconds(0.21f);
    EXPECT_EQ(car->inputScript->GetHorizontalInput(), 0.0f);
    RunSeconds(2.0f);
    EXPECT_TRUE(IsNear(car->Object().PointToLocal(camera->Position()), {0, 5, -10}, 0.7f));

    // Finger 0 has not left Up, so Down has to win over it.
    Touch(1, "Down");
    EXPECT_TRUE(RunUntil([&] { return lamps->stopLights->IsActive(); }, 1.5f));
    EXPECT_TRUE(RunUntil([&] { return lamps->reverseLights->IsActive(); }, 15.0f));
    EXPECT_FALSE(lamps->stopLights->IsActive());

    // BuildScene overwrites car, so a copy of the reference is needed to see that the old car is
    // gone.
    const Ref<PlayerCar> before = car;
    Touch(2, "Restart");
    EXPECT_FALSE(before);
}

TEST_F(ExampleCar, KeysWorkItsLamps) {
    Tap(Key::Space);
    EXPECT_TRUE(lamps->frontLights->IsActive());
    Tap(Key::Q);
    // The lamp flashes and may be dark at first, so the test waits for it to light.
    EXPECT_TRUE(RunUntil([&] { return lamps->blinkerLeft->IsActive(); }, 0.6f));
    Tap(Key::E);
    // E swaps the side, clearing the left signal; a second E switches the right one off.
    EXPECT_TRUE(lamps->rightBlink && !lamps->leftBlink && !car->blinkLeft);
    Tap(Key::E);
    EXPECT_FALSE(lamps->rightBlink);
}

}  // namespace
}  // namespace driftline::BrixTrafficSystem
