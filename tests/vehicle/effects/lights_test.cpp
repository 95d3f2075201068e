/*
 * Switches the car's lamps through input events, driving and damage, and reads the intensity that
 * their light sources settle at. Lamps fade, so Settled runs frames before it reads, which means
 * that each check also moves time forward. The blinking test depends on this, and adding or
 * removing a check there shifts the moments it samples. The last cases look past the light source,
 * at the lens material and the flare.
 */
#include "vehicle/effects/lights.h"

#include "engine/render/camera.h"
#include "engine/render/lens_flare.h"
#include "engine/render/mesh_renderer.h"
#include "support/car_test.h"
#include "vehicle/effects/light.h"
#include "vehicle_control/input/input_manager.h"

namespace driftline {
namespace {

using enum VKTA_Light::LightType;

class CarLights : public CarTest {
protected:
    VKTA_Light& Lamp(VKTA_Light::LightType type) const {
        // Takes the first lamp of the type. The car must have one, because a failed search would
        // dereference the end of the list.
        return **std::ranges::find(car->Lights()->lights, type, &VKTA_Light::lightType);
    }

    /// Its intensity once it has had time to fade.
    float Settled(VKTA_Light::LightType type) {
        RunFrames(8);
        // Rounding hides the last remnant of a fade, so that whole numbers can be compared
        // exactly. IsLit therefore needs lamps whose full intensity is a whole number.
        return std::round(Lamp(type).lightSource->intensity);
    }

    bool IsLit(VKTA_Light::LightType type) { return Settled(type) == Lamp(type).intensity; }
};

TEST_F(CarLights, BeamsAndTailLampsFollowTheirSwitches) {
    Start();
    EXPECT_EQ(Settled(Headlight_LowBeam), 0);
    EXPECT_EQ(Settled(Taillight), 50);

    VKTA_InputManager::OnPressedLowBeamLights.Raise();
    EXPECT_TRUE(IsLit(Headlight_LowBeam));
    EXPECT_TRUE(IsLit(Taillight));
    EXPECT_TRUE(car->lowBeamLights);
    EXPECT_EQ(Settled(Headlight_HighBeam) + Settled(Brakelight), 0);

    VKTA_InputManager::OnPressedHighBeamLights.Raise();
    EXPECT_TRUE(IsLit(Headlight_HighBeam));
}

TEST_F(CarLights, BrakeAndReverseLampsFollowTheDriving) {
    Start();
    AccelerateTo(50);
    Release(Key::W);
    Hold(Key::S);
    RunSeconds(0.3f);
    EXPECT_TRUE(IsLit(Brakelight));
    // The same key is braking here and reversing further down; the direction of travel decides
    // which lamp it lights.
    EXPECT_FALSE(IsLit(Reverselight));

    ASSERT_TRUE(RunUntil([&] { return car->physicalSpeed < -5.0f; }, 10.0f));
    EXPECT_FALSE(IsLit(Brakelight));
    EXPECT_TRUE(IsLit(Reverselight));
}

TEST_F(CarLights, WithoutTailLampsTheBrakeLampsStandInForThem) {
    // The tail lamps are disabled through configure, so that the car starts without them.
    Start({.configure = [](SceneObject& root) {
        root.ForEachInChildren<VKTA_Light>(
            [](VKTA_Light& lamp) { lamp.SetEnabled(lamp.lightType != Taillight); });
    }});
    EXPECT_EQ(Settled(Brakelight), 0);
    car->Lights()->lowBeamHeadlights = true;
    // The brake is not pressed: 40 is the glow the brake lamp takes on in place of a tail lamp.
    EXPECT_EQ(Settled(Brakelight), 40);
}

TEST_F(CarLights, IndicatorsStartLitBlinkOnceASecondAndReplaceEachOther) {
    Start();
    VKTA_InputManager::OnPressedLeftIndicatorLights.Raise();
    for (const bool lit : {true, false, true, false}) {
        EXPECT_EQ(IsLit(IndicatorLeftLight), lit);
        EXPECT_EQ(Settled(IndicatorRightLight), 0);
        // Together with the 8 frames in each of the two checks above, a pass takes 30 frames, so
        // two passes make one blink. The samples fall at frames 8, 38, 68 and 98, well inside each
        // phase.
        RunFrames(14);
    }

    VKTA_InputManager::OnPressedIndicatorLights.Raise();
    EXPECT_TRUE(IsLit(IndicatorLeftLight) && IsLit(IndicatorRightLight));
    VKTA_InputManager::OnPressedIndicatorLights.Raise();
    EXPECT_EQ(Settled(IndicatorLeftLight) + Settled(IndicatorRightLight), 0);
}

TEST_F(CarLights, HitsAddUpUntilALampBreaksAndRepairLightsItAgain) {
    Start();
    car->Lights()->lowBeamHeadlights = true;
    VKTA_Light& lamp = Lamp(Headlight_LowBeam);
    lamp.OnCollision(20);
    EXPECT_TRUE(IsLit(Headlight_LowBeam));
    // This hit is weaker than the first, which the lamp survived, so it can break it only if
    // damage adds up.
    lamp.OnCollision(12.5f);
    EXPECT_EQ(Settled(Headlight_LowBeam), 0);

    const auto glow = [](const VKTA_Light& of) { return of.emissiveRenderer->MaterialAt()->emissionColor.r; };
    EXPECT_LT(glow(lamp), 1.0f);
    const auto glows = [&](const VKTA_Light* other) {
        return other->lightType == lamp.lightType && glow(*other) > 1000;
    };
    // One other lamp of the same type must still glow, which fails if the two share a material.
    EXPECT_EQ(std::ranges::count_if(car->Lights()->lights, glows), 1) << "its twin has a lens of its own";

    lamp.OnRepair();
    lamp.isBreakable = false;
    lamp.OnCollision(1000);
    EXPECT_TRUE(IsLit(Headlight_LowBeam));
}

TEST_F(CarLights, AFlareDimsWithAngleAndDistance) {
    Start();
    car->Lights()->lowBeamHeadlights = true;
    const VKTA_Light& lamp = Lamp(Headlight_LowBeam);
    SceneObject& viewer = SceneObject::Create("Viewer");
    viewer.Add<Camera>([](Camera& camera) { camera.order = 10; });
    const struct {
        // At 4 m the factor fits (100 - angle) / 30, so 10 degrees gives 3, 70 gives 1 and 160
        // gives -2. Twice the distance halves it: 1.5 at 8 m.
        float angle, distance, factor;
    } cases[] = {{10, 4, 3.0f}, {10, 8, 1.5f}, {70, 4, 1.0f}, {160, 4, -2.0f}};
    for (const auto& c : cases) {
        viewer.SetPosition(lamp.Object().PointToWorld(Quat::Yaw(c.angle) * Vec3::forward * c.distance));
        RunFrames(8);
        EXPECT_NEAR(lamp.lensFlare->brightness / lamp.intensity, c.factor, 0.02f) << c.angle;
    }
}

}  // namespace
}  // namespace driftline
