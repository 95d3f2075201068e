/*
 * Compares what the player sees, on the canvas and inside the cabin, with the state of the car
 * behind it. Most tests start the car with its HUD, press keys or change the car directly, run
 * some frames so that the displays catch up, and then read texts, colours, fill amounts and needle
 * angles. Cabin parts and needles are measured from their rest rotation, since that is what their
 * movement has to be based on.
 */
#include "support/hud_test.h"

#include "engine/animation/animator.h"
#include "engine/render/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "vehicle/events.h"
#include "vehicle/facade.h"
#include "vehicle/nos.h"
#include "vehicle/scene_manager.h"
#include "vehicle/stability.h"
#include "vehicle_control/hud/character_controller.h"
#include "vehicle_control/hud/dash.h"
#include "vehicle_control/hud/ui_manager.h"
#include "vehicle_control/hud/visual_dashboard.h"

namespace driftline {
namespace {

/// Degrees clockwise, as the driver sees it.
float TurnOf(const SceneObject& part, Quat rest) {
    // Rotation about z runs anticlockwise, hence the minus sign. A part turned by -30 from its
    // rest gives 30, and one turned by +30 gives 330.
    return Repeat(-(rest.Inverse() * part.LocalRotation()).EulerAngles().z, 360.0f);
}

TEST_F(HudTest, ShowsSpeedRevsAndEveryKindOfGear) {
    StartWithHud();
    const auto& hud = On<VKTA_UIManager>("VKTA_Canvas");
    EXPECT_EQ(VKTA_SceneManager::Instance().activePlayerCanvas, &hud);
    EXPECT_EQ(hud.speedText->text, "0");
    EXPECT_EQ(hud.gearText->text, "1");

    Hold(Key::W);
    // Neutral must show up for a moment during the change from first to second gear.
    ASSERT_TRUE(RunUntil([&] { return hud.gearText->text == "N"; }, 10));
    ASSERT_TRUE(RunUntil([&] { return hud.gearText->text == "2"; }, 1));
    RunSeconds(1);
    EXPECT_NEAR(std::stof(hud.speedText->text), GroundSpeed(), 1.5f);
    EXPECT_NEAR(std::stof(hud.RPMText->text), car->engineRPM, 0.5f);
    const auto& dash = *hud.dashCam->Get<VKTA_UI_Dash>();
    // The dial covers 270 degrees for 8000 revs, so 4000 revs put the needle 135 degrees from its
    // start.
    EXPECT_NEAR(TurnOf(*dash.needle, Quat::Euler(0, 0, dash.startingAngle)), car->engineRPM * 270 / 8000, 2);

    Release(Key::W);
    Hold(Key::S);
    EXPECT_TRUE(RunUntil([&] { return hud.gearText->text == "R"; }, 10));
    ASSERT_TRUE(RunUntil([&] { return car->physicalSpeed < -10; }, 10));
    // The display shows speed without a sign, so the negative speed of reversing is turned round
    // before comparing.
    EXPECT_NEAR(std::stof(hud.speedText->text), -car->physicalSpeed, 1.5f);
}

TEST_F(HudTest, ShowsLampsNitrousAndTheRecorder) {
    StartWithHud();
    const auto& hud = On<VKTA_UIManager>("VKTA_Canvas");
    Tap(Key::Q);
    Tap(Key::L);
    // A sum of 2 means that both lamps are fully opaque. The sum below 1 means that neither of the
    // other two can be.
    EXPECT_EQ(hud.left->color.a + hud.headlights->color.a, 2);
    EXPECT_LT(hud.right->color.a + hud.hazard->color.a, 1);

    // Disabled first, so that the component does not overwrite the flag before the HUD reads it.
    car->Stability()->SetEnabled(false);
    car->Stability()->ABSEngaged = true;
    RunFrames();
    EXPECT_EQ(hud.ABS->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(hud.ESP->color, (Color{0, 0, 0, 0.2f}));

    Tap(Key::R);
    Hold(Key::W);
    HoldFor(Key::F, 1.5f);
    EXPECT_NEAR(hud.NOS->FillAmount(), 0.5f, 0.15f);
    EXPECT_TRUE(hud.recording->IsActive());
    Tap(Key::R);
    Tap(Key::P);
    EXPECT_FALSE(hud.recording->IsActive());
    EXPECT_TRUE(hud.replaying->IsActive());

    // Without the component the gauge must drop to 0 and not keep its last reading.
    car->GetInChildren<VKTA_Nos>()->Destroy();
    RunFrames(2);
    EXPECT_EQ(hud.NOS->FillAmount(), 0);
}

TEST_F(HudTest, HidesWithoutACarOnlyWhenAskedTo) {
    StartWithHud();
    VKTA::DeRegisterPlayerVehicle();
    RunFrames();
    EXPECT_NE(FindObject("Dial"), nullptr);

    VKTA_SceneManager::Instance().disableUIWhenNoPlayerVehicle = true;
    RunFrames();
    EXPECT_EQ(FindObject("Dial"), nullptr);

    VKTA::RegisterPlayerVehicle(*car);
    RunFrames();
    EXPECT_NE(FindObject("Dial"), nullptr);
}

TEST_F(HudTest, ASecondMessageGetsItsFullTime) {
    StartWithHud();
    VKTA_Events::Event_OnVKTAUIInformer("First");
    RunSeconds(1);
    VKTA_Events::Event_OnVKTAUIInformer("Second");
    // The second message starts at 1 second and lasts for 3, so it is still there at 3.9 and gone
    // at 4.1. Were the first message's timer still running, it would hide the second one at 3.
    RunSeconds(2.9f);
    EXPECT_EQ(On<Label>("InformerText").text, "Second");
    RunSeconds(0.2f);
    EXPECT_EQ(FindObject("InformerText"), nullptr);
}

TEST_F(HudTest, ANeedleTurnsFromWhereItFirstStood) {
    VKTA_UIManager::Needle needle{.needle = SceneObject::Create("Needle", {{}, Quat::Euler(10, 20, 30)})};
    needle.Operate(500);
    needle.Operate(100);
    // 100 units turn the needle by 10 degrees, from 30 to 40. The earlier 500 must leave no trace,
    // because each call starts from the rest rotation and not from the last position.
    EXPECT_TRUE(IsNear(needle.needle->LocalEulerAngles(), {10, 20, 40}, 0.01f));
}

TEST_F(HudTest, TheCabinFollowsTheCar) {
    Start({.configure = [](SceneObject& root) {
        auto& dashboard = *root.GetInChildren<VKTA_Visual_Dashboard>();
        // With no rest angle at all, which must not be mistaken for "not read yet" once it has turned.
        dashboard.bsteeringWheel = root.AddChild("Plain wheel");
        dashboard.speedDial.speedText = root.AddChild("Figures").Add<WorldText>();
    }});
    const auto& cabin = *car->GetInChildren<VKTA_Visual_Dashboard>();
    EXPECT_EQ(cabin.interiorLights.at(0).light->intensity, 0);

    Tap(Key::L);
    Hold(Key::D);
    HoldFor(Key::W, 3);
    // Makes sure that the wheel has really turned. With the car steering straight, the comparisons
    // below would pass for a steering wheel that never moves.
    ASSERT_GT(car->steerAngle, 5);
    EXPECT_NEAR(TurnOf(*cabin.steeringWheel, cabin.orgSteeringWheelRot), 3 * car->steerAngle, 1);
    EXPECT_NEAR(TurnOf(*cabin.bsteeringWheel, Quat::identity), 3 * car->steerAngle, 1);
    EXPECT_NEAR(TurnOf(*cabin.rPMDial.dial, cabin.rPMDial.dialOrgRotation),
                cabin.rPMDial.multiplier * car->engineRPM, 2);
    EXPECT_NEAR(std::stof(cabin.speedDial.speedText->text), car->physicalSpeed, 1);
    EXPECT_GT(cabin.interiorLights.at(0).light->intensity, 0);
}

TEST_F(HudTest, EachCarSteersItsOwnDriver) {
    Start();
    // Only the second car may respond to the key. Steering fully right gives its driver a turn
    // angle of -1, while the first car's driver stays at 0.
    car->SetCanControl(false);
    const VKTA_CarController& second = SpawnCar("Target", {{10, 0, 0}});
    HoldFor(Key::D, 2);

    const auto turnAngle = [](const VKTA_CarController& of) {
        return of.Object().FindDescendant("karaktrer")->Get<Animator>()->Float("turnAngle");
    };
    EXPECT_NEAR(turnAngle(second), -1, 0.02f);
    EXPECT_NEAR(turnAngle(*car), 0, 1e-3f);
}

}  // namespace
}  // namespace driftline
