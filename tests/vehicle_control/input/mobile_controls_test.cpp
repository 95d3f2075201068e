/*
 * Puts fingers on the on-screen controls and checks the widgets, the input record they feed and
 * the car or camera that responds. A test chooses a controller type, which decides the widgets
 * that count, then presses, moves and lifts numbered fingers at screen positions. A finger stays
 * down until it is lifted explicitly, so successive calls with the same number form one drag.
 * Steps between frames matter, as widgets ramp up, swing back and switch over time.
 */
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "support/hud_test.h"
#include "vehicle/effects/lights.h"
#include "vehicle_control/camera/camera.h"
#include "vehicle_control/input/input_manager.h"
#include "vehicle_control/input/mobile/joystick.h"
#include "vehicle_control/input/mobile/mobile_inputs.h"
#include "vehicle_control/input/mobile/steering_wheel_controller.h"
#include "vehicle_control/input/mobile/ui_controller.h"

namespace driftline {
namespace {

using Type = VKTA_Settings::MobileController;
using Wheel = VKTA_UI_SteeringWheelController;

class MobileControlsTest : public HudTest {
protected:
    void StartWith(Type type) {
        StartWithHud();
        VKTA_Settings::Instance().mobileControllerEnabled = true;
        VKTA_Settings::Instance().mobileController = type;
        // The widgets need some frames to switch to the newly chosen controller before they can be
        // touched.
        RunFrames(3);
    }

    /// With the lock and return speed of a new component.
    Wheel& StartWithWheel() {
        StartWith(Type::SteeringWheel);
        auto& wheel = On<Wheel>("TouchWheel");
        wheel.steeringWheelMaximumsteerAngle = 270.0f;
        wheel.steeringWheelResetPosSpeed = 20.0f;
        return wheel;
    }

    static Vec2 OnWheel(float degrees, float distance = 100.0f) {
        // Angles run clockwise from the top: 0 is straight above the centre of the wheel and 90 is
        // to its right.
        const Vec3 direction = Quat::Yaw(degrees) * Vec3::forward;
        return CentreOf("TouchWheel") + Vec2{direction.x, direction.z} * distance;
    }

    void SlideRoundWheel(int from, int to) {
        // Moves one degree at a time and includes both ends. Large jumps would leave it unclear
        // which way round the finger went.
        for (int degrees = from; degrees != to + (to > from ? 1 : -1); degrees += to > from ? 1 : -1) {
            PutFinger(0, OnWheel(static_cast<float>(degrees)));
        }
    }

    static const VKTA_Inputs& Record() { return VKTA_InputManager::Instance().GetInputs(); }
};

TEST_F(MobileControlsTest, APedalRampsBothWaysAndDropsWhenItIsSwitchedOff) {
    StartWith(Type::TouchScreen);
    const auto& pedal = On<VKTA_UIController>("TouchThrottle");
    PutFinger(0, CentreOf("TouchThrottle"));
    RunFrames(5);
    // The numbers fit a ramp of 1/12 per frame, with the touch itself taking one frame: six frames
    // up give 0.5, and three frames down then leave 0.25.
    EXPECT_NEAR(pedal.input, 0.5f, 1e-3f);

    PutFinger(0, CentreOf("TouchThrottle"), false);
    RunFrames(2);
    EXPECT_NEAR(pedal.input, 0.25f, 1e-3f);

    PutFinger(0, CentreOf("TouchThrottle"));
    RunSeconds(0.3f);
    // The finger is still down, yet the input must fall to 0 at once instead of ramping down.
    pedal.button->interactable = false;
    RunFrames();
    EXPECT_EQ(pedal.input, 0);
}

TEST_F(MobileControlsTest, SeveralFingersAddUpInTheRecord) {
    StartWith(Type::TouchScreen);
    // No finger touches a clutch control, so this value has to survive while the widgets fill in
    // the others.
    VKTA_InputManager::Instance().inputs.clutchInput = 0.7f;
    PutFinger(0, CentreOf("TouchNitro"));
    PutFinger(1, CentreOf("TouchLeft"));
    PutFinger(2, CentreOf("TouchHandbrake"));
    RunSeconds(0.3f);
    EXPECT_EQ(Record().throttleInput, 1) << "nitrous gives full throttle too";
    EXPECT_EQ(Record().nosInput, 1);
    EXPECT_EQ(Record().handbrakeInput, 1);
    EXPECT_EQ(Record().steerInput, -1);
    EXPECT_EQ(Record().clutchInput, 0.7f);

    PutFinger(3, CentreOf("TouchRight"));
    RunSeconds(0.3f);
    // Left and right are both held, so -1 and 1 cancel out.
    EXPECT_EQ(Record().steerInput, 0);
}

TEST_F(MobileControlsTest, KeysAndThePadKeepDrivingBesideThem) {
    for (const bool actionMap : {true, false}) {
        SCOPED_TRACE(fmt::format("action map {}", actionMap));
        StartWith(Type::TouchScreen);
        VKTA_Settings::Instance().useNewInputSystem = actionMap;
        HoldFor(Key::W, 4.0f);
        EXPECT_GT(GroundSpeed(), 30.0f);

        Input().Feed(GamepadAxisEvent{GamepadAxis::LeftX, -1});
        PutFinger(0, CentreOf("TouchHandbrake"));
        RunSeconds(0.3f);
        EXPECT_EQ(Record().steerInput, -1);
        EXPECT_EQ(Record().handbrakeInput, 1) << "the finger still counts";
        // Centres the stick again, so that it is not still turned when the second pass starts.
        Input().Feed(GamepadAxisEvent{GamepadAxis::LeftX, 0});
    }
}

TEST_F(MobileControlsTest, AWidgetThatIsHiddenWhileHeldStopsSteering) {
    StartWith(Type::TouchScreen);
    PutFinger(0, CentreOf("TouchLeft"));
    RunSeconds(0.3f);
    // The finger is never lifted, so the hidden button gets no release and has to let go by
    // itself.
    VKTA_Settings::Instance().mobileController = Type::Gyro;
    RunFrames(3);
    EXPECT_EQ(Record().steerInput, 0);

    VKTA_Settings::Instance().gyroSensitivity = 2.0f;
    Input().Feed(TiltEvent{{0.25f, -0.9f, 0}});
    RunFrames(3);
    // A sideways tilt of 0.25 times the sensitivity of 2 gives 0.5.
    EXPECT_EQ(Record().steerInput, 0.5f);

    VKTA_Settings::Instance().mobileController = Type::Joystick;
    RunFrames(3);
    EXPECT_EQ(Record().steerInput, 0) << "tilt counts only when it is chosen";
}

TEST_F(MobileControlsTest, TheStickKeepsItsFeelWhenTheWindowGrows) {
    StartWith(Type::Joystick);
    const auto& stick = On<VKTA_UI_Joystick>("TouchStick");
    // Measured in canvas units, while fingers are placed in pixels. In the larger window one unit
    // covers two pixels, so a drag of this many pixels is only half the radius and gives -0.5.
    const float radius = stick.backgroundSprite->Size().x / 2.0f;
    Screen().size = {2560, 1440};
    RunFrames(2);
    const Vec2 centre = CentreOf("TouchStick");

    PutFinger(0, centre);
    PutFinger(0, centre + Vec2{-radius, 0});
    EXPECT_NEAR(stick.inputHorizontal(), -0.5f, 1e-3f);

    // Twice the radius in canvas units: the input stops at 1 and the handle stays at the rim.
    PutFinger(0, centre + Vec2{4 * radius, 0});
    EXPECT_NEAR(stick.inputHorizontal(), 1, 1e-3f);
    EXPECT_NEAR(stick.handleSprite->AnchoredPosition().x, radius, 0.01f);

    PutFinger(0, centre, false);
    EXPECT_EQ(stick.inputVector, Vec2::zero);
}

TEST_F(MobileControlsTest, TheWheelFollowsTheFingerToItsLockAndSwingsBack) {
    Wheel& wheel = StartWithWheel();
    SlideRoundWheel(10, 145);
    // The finger went round by 135 degrees, which is half of the 270 degree lock.
    EXPECT_EQ(wheel.input, 0.5f);
    EXPECT_NEAR(wheel.Object().EulerAngles().z, 360 - 135, 0.1f);

    // 445 degrees back from 135 would end at -310, so the wheel has to stop at its lock of -270.
    SlideRoundWheel(145, -300);
    EXPECT_EQ(wheel.input, -1);

    PutFinger(0, OnWheel(-300), false);
    // A return speed of 20 moves the wheel 2000 degrees a second, or about 33 in the single frame
    // that lifting the finger takes. From -270 it is back at 0 after 0.135 seconds.
    EXPECT_NEAR(wheel.steeringWheelAngle, -270 + 2000 / 60.0f, 0.1f);
    RunSeconds(0.2f);
    EXPECT_EQ(wheel.steeringWheelAngle, 0);

    // Exactly 0.125 of the lock, which the two-decimal result takes down to 0.12 and not up to
    // 0.13.
    wheel.steeringWheelAngle = 270 * 0.125f;
    EXPECT_EQ(wheel.GetSteeringWheelInput(), 0.12f);
}

TEST_F(MobileControlsTest, TheWheelIgnoresItsHubAndIsNotHeldByATap) {
    const Wheel& wheel = StartWithWheel();
    PutFinger(0, OnWheel(10, 3));
    PutFinger(0, OnWheel(80, 3));
    EXPECT_EQ(wheel.steeringWheelAngle, 0);
    PutFinger(0, OnWheel(110));
    // The drag inside the hub turned nothing, but its last angle was remembered: only the 30
    // degrees from 80 to 110 count, not the 100 from where the finger first went down.
    EXPECT_NEAR(wheel.steeringWheelAngle, 30, 0.1f);
    PutFinger(0, OnWheel(110), false);

    PutFinger(1, OnWheel(0));
    PutFinger(1, OnWheel(0), false);
    EXPECT_FALSE(wheel.IsPressed());
}

TEST_F(MobileControlsTest, AFingerOnTheScenerySwingsTheCamera) {
    StartWith(Type::TouchScreen);
    PutFinger(0, {600, 400});
    PutFinger(0, {800, 400});
    // A drag of 200 pixels turns the camera by 20 degrees, a tenth of a degree per pixel.
    EXPECT_NEAR(FindComponent<VKTA_Camera>()->orbitX, 20, 0.01f);
}

TEST_F(MobileControlsTest, ADashboardButtonSwitchesItsFeatureAndShowsThatOfEachNewCar) {
    StartWith(Type::TouchScreen);
    const SceneObject& lit = *FindControl("Headlights")->object->FindChild("On");
    PutFinger(0, CentreOf("Headlights"));
    PutFinger(0, CentreOf("Headlights"), false);
    EXPECT_TRUE(car->Lights()->lowBeamHeadlights);
    EXPECT_TRUE(lit.IsActive());

    SpawnCar("Target", {{10, 0, 0}});
    RunFrames(2);
    // The new car starts with its headlights off, so the button must go dark although nobody
    // pressed it again.
    EXPECT_FALSE(lit.IsActive());
}

}  // namespace
}  // namespace driftline
